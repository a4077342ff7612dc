#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::arrowswipe {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x4DB8FF;

}  // namespace

/// "Chasing Fishes": swipe the way that squid face, the way that goldfish move, and against the way that
/// sardines face, as often as one minute allows.
class ArrowSwipe : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player answer one board of each kind.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup ArrowSwipe::setup() {
    const Backdrop sea{.tint = BG_COLOR};
    return {
        .backdrop = sea,
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::time, .separator = " "}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        // The tutorial's water is its blue paper; a reef of ours along its foot brings the title's colours.
        .tutorial = {.scenery = "tutorial_reef"},
    };
}

std::vector<Scene> ArrowSwipe::scenes(Tutorial& tutorial) {
    const auto tryBoard = [&tutorial](int board) {
        return Scene{.enter = tutorial.deal(board),
                     .touchable = true,
                     .until = Gate::success,
                     .onFail = tutorial.deal(board)};
    };
    return {{.enter = tutorial.deal(1)}, tryBoard(1), tryBoard(2), tryBoard(3), {.until = Gate::playButton}};
}

// Three panels of creatures swim in open water over a reef along the band.
void ArrowSwipe::arrangeTitle(Node& picture) {
    constexpr int PANEL_COLS = 3;
    constexpr std::array FACINGS{Direction::left, Direction::up, Direction::right};
    /// Just above the second row's creatures.
    constexpr double REEF_TOP = TILE_SIZE - 10;
    const Rect strip = titleQuarter();
    picture.add<Image>("title_sea")->setSize(strip.size());
    picture.add<Image>({.at = {0, REEF_TOP}}, "title_reef");
    const auto kelp = picture.add<Image>({.at = strip.at(BOTTOM_RIGHT), .anchor = BOTTOM_RIGHT}, "kelp");
    kelp->setScale(strip.height / kelp->height());
    for (int row = 0; row * TILE_SIZE < scaledHeight() / 2; ++row) {
        for (int col = 0; col < PANEL_COLS * std::ssize(FACINGS); ++col) {
            const int panel = col / PANEL_COLS;
            picture.add<Fish>(Cell{col, row})->update(static_cast<Kind>(panel), FACINGS[panel]);
        }
    }
}

// Every board is one swipe, right or wrong, and the next follows a second later.
void ArrowSwipe::onLevelComplete(const LevelResult& level) {
    award(level.result == SUCCESS ? CORRECT_SCORE : -WRONG_SCORE);
    nextBoard({.prepareAfter = 0s, .initAfter = 1s});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ArrowSwipe>(std::move(gameData), host);
}

}  // namespace velko::arrowswipe
