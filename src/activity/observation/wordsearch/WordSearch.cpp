#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "text/Utf8.h"

namespace velko::wordsearch {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x5861A9;
constexpr Seconds DEMO_STILLS_AFTER = 0.5s;

}  // namespace

/// "Zizi Rivuri": seven words lie hidden in a grid of letters; draw a line over each, in two minutes.
class WordSearch : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a board, and lets the player draw two strokes on it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup WordSearch::setup() {
    return {
        .backdrop = {.texture = "NaturalT-027", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR, "NaturalT-027"},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
    };
}

std::vector<Scene> WordSearch::scenes(Tutorial& tutorial) {
    const auto look = [&tutorial] {
        tutorial.deal(1)();
        tutorial.sceneScope().after(DEMO_STILLS_AFTER, [&tutorial] { tutorial.demo().setTouchable(false); });
    };
    return {{.enter = look},
            {.touchable = true, .until = Gate::anyStep, .times = 2},
            {.until = Gate::playButton}};
}

void WordSearch::arrangeTitle(Node& picture) {
    constexpr double SCALE = 0.9;
    const std::u32string name = U"ZIZI RIVURI";
    Node& row = *picture.add<Node>();
    double x = 0;
    for (const char32_t letter : name) {
        const auto tile = row.add<Image>({.at = {x, 0}}, "letter_paper");
        const Size size = tile->bounds().size();
        if (letter != U' ') {
            row.add<Quad>({.at = {x, 0}, .alpha = 0.12}, size, BLACK);
            row.add<Text>({.at = {x, 0}}, text::utf8(letter),
                          TextStyle{.font = Font::label, .size = 100, .color = BLACK, .box = size});
        } else {
            tile->setVisible(false);
        }
        x += size.width;
    }
    row.setScale(SCALE);
    const Rect bounds = row.bounds();
    row.setPosition({std::floor((stageRect().width - bounds.width) / 2),
                     std::floor(scaledHeight() / 4.0) - bounds.height});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WordSearch>(std::move(gameData), host);
}

}  // namespace velko::wordsearch
