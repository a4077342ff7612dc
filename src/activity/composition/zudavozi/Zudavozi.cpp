#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/audio/Audio.h"

namespace velko::zudavozi {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 10;  // for each letter of a word found
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x800000;
/// Words found in the tutorial before it goes on.
constexpr int PRACTICE_WORDS = 3;
constexpr std::u32string_view TITLE_NAME = U"vazu dov";
constexpr Seconds TITLE_TILE_TIME = 1s;
constexpr Seconds TITLE_TILE_STAGGER = 0.2s;

}  // namespace

/// "Zudavozi": swap neighbouring tiles to spell the seven words at the right, across or down, in three
/// minutes; ten points a letter, and a bonus with the seconds left when all seven are found.
class Zudavozi : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player find three words.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup Zudavozi::setup() {
    return {
        .paper = {BG_COLOR},
        .dashboard = {.opacity = 0.75},
        .flow = {.timeLimit = TIME_LIMIT, .levels = 1, .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh},
        // The tutorial's tiles lie on the felt of the paper; the tiles and their words leave a short screen
        // no room for more, a tall one a strip above and below them for the desk's things.
        .tutorial = scaledHeight() < TALL_HEIGHT
                        ? InstructionLayout{}
                        : InstructionLayout{.scenery = "mat_foot",
                                            .backdrop = Backdrop{.texture = "mat_top",
                                                                 .fit = Fit::top,
                                                                 .veil = std::nullopt}},
    };
}

std::vector<Scene> Zudavozi::scenes(Tutorial& tutorial) {
    return {
        {},
        {.touchable = true,
         .until = Gate::rightStep,
         .times = PRACTICE_WORDS,
         .leave = [&tutorial] { tutorial.demo().prepare(1); }},
        {.until = Gate::playButton},
    };
}

// On a strip of the desk among the play's things, the name's tiles come in from the right one after another
// once the title has slid in.
void Zudavozi::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_desk");
    const double y = scaledHeight() / 4.0 - BLOCK_SIZE;
    std::vector<Ptr<LetterBlock>> tiles;
    for (const char32_t letter : TITLE_NAME) {
        tiles.push_back(picture.add<LetterBlock>({.at = {stageRect().width + 2 * BLOCK_SIZE, y}}, letter));
    }
    picture.listen(picture, TITLE_REVEALED, [&picture, tiles] {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            picture.tween(*tiles[i], TITLE_TILE_TIME)
                .delay(TITLE_TILE_STAGGER * static_cast<double>(i))
                .to(X, 96.0 + 144 * static_cast<double>(i));
        }
    });
}

void Zudavozi::onUpdateScore(const LevelResult& step) {
    playSound(SOUND_CORRECT);
    award(CORRECT_SCORE * step.score.value_or(0));
}

// All seven found: the clock stops, and the seconds left come with the bonus.
void Zudavozi::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    stopCountdown();
    award(SUCCESS_SCORE + remainedTime());
    audio().stopAll();
    showGameOver();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Zudavozi>(std::move(gameData), host);
}

}  // namespace velko::zudavozi
