#include <array>
#include <numbers>
#include <span>
#include <string_view>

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

/// One of the play's things that lie on the title's desk: its picture, where its middle lies, its scale and
/// the degrees it leans by.
struct DeskThing {
    std::string_view picture;
    Point at;
    double scale = 1;
    double lean = 0;
};

// A tall screen leaves 144 units above the tiles' row for the things, which lie there large; a short one 84,
// where they lie smaller and the notepad keeps two rows of words. Both keep right of the back control.
constexpr std::array TALL_DESK{
    DeskThing{"title_eraser", {124, 100}, 1, -14}, DeskThing{"title_pencil", {325, 92}},
    DeskThing{"title_crayon_0", {605, 92}},        DeskThing{"title_crayon_1", {725, 108}, 1, -5},
    DeskThing{"title_crayon_2", {825, 80}, 1, 5},  DeskThing{"title_words", {1086, 70}, 1, -1.5},
    DeskThing{"title_clip", {922, 74}, 1, 10},
};
constexpr std::array SHORT_DESK{
    DeskThing{"title_eraser", {108, 44}, 0.8, -14},  DeskThing{"title_pencil", {292, 42}, 0.75},
    DeskThing{"title_crayon_0", {534, 26}, 0.85},    DeskThing{"title_crayon_1", {636, 58}, 0.8, -4},
    DeskThing{"title_crayon_2", {758, 28}, 0.85, 4}, DeskThing{"title_words_short", {1094, 42}, 1, -1},
    DeskThing{"title_clip", {950, 32}, 0.8, 10},
};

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
        // The tutorial's tiles lie on the felt of the paper, the words on a notebook's page at their right;
        // the tiles and the words leave a short screen a thin strip below them for the desk's things, a tall
        // one a strip above and below them.
        .tutorial =
            InstructionLayout{
                .scenery = scaledHeight() < TALL_HEIGHT ? "mat_foot_short" : "mat_foot",
                .backdrop = Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "mat_page_short" : "mat_page",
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
    const std::span<const DeskThing> things{scaledHeight() < TALL_HEIGHT ? std::span{SHORT_DESK}
                                                                         : std::span{TALL_DESK}};
    for (const DeskThing& thing : things) {
        picture.add<Image>({.at = thing.at,
                            .anchor = CENTER,
                            .scale = thing.scale,
                            .rotation = thing.lean * std::numbers::pi / 180,
                            .touchable = false},
                           thing.picture);
    }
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
