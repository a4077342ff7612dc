#include <memory>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zizavida {
namespace {

constexpr int TIME_LIMIT = 120;
/// For each letter of a word found.
constexpr int CORRECT_SCORE = 5;
constexpr Color BG_COLOR = 0x007DB5;
/// Dictionary that the tutorial lets the player find.
constexpr int DEMO_WORDS = 3;
constexpr std::string_view TITLE_LETTERS = "POPWORDS";

}  // namespace

/// "Ziz Avida": letter balls drop, word by word, into a box. Tap them in order to spell a word and press OK:
/// any word of the list takes its balls away and brings five points a letter. The play lasts two minutes.
class ZizAvida : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the balls drop, and the player find a few words among them.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& word) override;
    /// The balls take no more taps, but drop on until the curtain has come down.
    void onTimeOut() override;
};

Setup ZizAvida::setup() {
    return {
        .backdrop = {.texture = "texture_bg", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce, .onSuccess = {}},
        .scoring = {.playsSounds = false},
        // The tutorial's balls fall through its blue paper, the sea in the box: the box fills the screen
        // below the text band, and balls may come anywhere in it.
    };
}

std::vector<Scene> ZizAvida::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = DEMO_WORDS,
             .onPass = [&tutorial] { tutorial.demo().stop(); }},
            {.until = Gate::playButton}};
}

void ZizAvida::arrangeTitle(Node& picture) {
    const double bottom = scaledHeight() * 0.25;
    const double y = bottom - Game::BALL_RADIUS;
    // The balls float in the box's sea, over its wooden rim along the band.
    picture.add<Image>({.at = {0, bottom}, .anchor = BOTTOM_LEFT, .touchable = false}, "title_sea");
    const auto rim =
        picture.add<Image>({.at = {0, bottom}, .anchor = BOTTOM_LEFT, .touchable = false}, "frame_texture2");
    rim->tile({stageRect().width, rim->height()});
    for (int i = 0; i < std::ssize(TITLE_LETTERS); ++i) {
        const auto ball =
            picture.add<LetterBall>({.at = {2 * Game::BALL_RADIUS * (i + 2), y}}, Game::ballLook());
        ball->init(std::string(1, TITLE_LETTERS[i]), Game::ITEM_COLORS[i % Game::ITEM_COLORS.size()]);
    }
}

void ZizAvida::onUpdateScore(const LevelResult& word) {
    playSound(SOUND_CORRECT);
    award(CORRECT_SCORE * word.score.value(), stageRect().center());
}

void ZizAvida::onTimeOut() {
    game().setTouchable(false);
    showGameOver();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZizAvida>(std::move(gameData), host);
}

}  // namespace velko::zizavida
