#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::eyespy {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int FINDS_IN_TUTORIAL = 3;
constexpr double TITLE_CELL = 100;
/// Warms the paper to go with the wooden walls.
constexpr Color PAPER_TINT = 0xFFF8EC;

}  // namespace

/// "Vod Izi": pictures pile up on the left while their names stack up on the right; tap the named pictures
/// before the column of names is full. A full column ends the play and pays the seconds left.
class EyeSpy : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the child find three named pictures, then shows the pile standing still.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup EyeSpy::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = PAPER_TINT},
        .paper = {PAPER_TINT},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}, .haltsGame = true},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
    };
}

std::vector<Scene> EyeSpy::scenes(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    return {
        {.enter =
             [&tutorial, &demo] {
                 demo.clearGame();
                 demo.prepare(1);
                 tutorial.sceneScope().after(1s, tutorial.start(1));
             },
         .touchable = true,
         .until = Gate::rightStep,
         .times = FINDS_IN_TUTORIAL,
         .onPass = [&demo] { demo.stop(); }},
        // The pile stands still while the child reads on.
        {.enter = [&demo] { demo.setPlaying(false); }, .until = Gate::playButton},
    };
}

// A wall of pictures in the order they were made, in whole rows from the lower edge of the top quarter up to
// the top of the screen, shrunk a little to fit them; the cell under the back control is left empty.
void EyeSpy::arrangeTitle(Node& picture) {
    const Rect area = titleQuarter();
    const int rows = static_cast<int>(std::ceil(area.height / TITLE_CELL));
    const double cell = area.height / rows;
    const int cols = static_cast<int>(area.width / cell);
    // A little in from the sides, where a hexagon's frame would reach past the edge.
    constexpr double SIDE = 8;
    const double width = (area.width - 2 * SIDE) / cols;
    const auto& items = sharedByActivity<Pictures>().itemBlocks;
    int next = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols && next < std::ssize(items); ++col) {
            const Rect spot{SIDE + width * col, area.height - cell * (row + 1), width, cell};
            if (spot.intersects(BaseDashBoard::backControlBox())) continue;
            items[next]->place({.at = {SIDE + width * col + width / 2, area.height - cell * row - cell / 2},
                                .scale = cell / TITLE_CELL,
                                .rotation = 0});
            picture.addChild(items[next++]);
        }
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<EyeSpy>(std::move(gameData), host);
}

}  // namespace velko::eyespy
