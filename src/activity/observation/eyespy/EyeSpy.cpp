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
        // The first pictures and names fall into a toy box beside a cork board, not onto bare paper.
        .tutorial = {.backdrop = Backdrop{.texture = "toybox", .fit = Fit::bottom, .veil = std::nullopt}},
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

// Pictures picked evenly through the order they were made, so that every kind of frame shows, large, in a row
// that stands on the lower edge of the top quarter, and a second above it where the quarter is tall enough; a
// few lean as if they had begun to fall. The back control's corner and as much at the right stay clear.
void EyeSpy::arrangeTitle(Node& picture) {
    const Rect area = titleArea(6);
    const int rows = area.height >= 2 * TITLE_CELL ? 2 : 1;
    const double cell = std::min(TITLE_CELL * 1.4, area.height / rows);
    const int cols = static_cast<int>(area.width / cell);
    const double width = area.width / cols;
    const auto& items = sharedByActivity<Pictures>().itemBlocks;
    const int count = std::min(rows * cols, static_cast<int>(std::ssize(items)));
    int next = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols && next < count; ++col) {
            const auto& item = items[next++ * std::ssize(items) / count];
            const int lean = (col * 5 + row * 3) % 7 - 3;
            item->place({.at = {area.x + width * col + width / 2, area.bottom() - cell * row - cell / 2},
                         .scale = 0.86 * cell / TITLE_CELL,
                         .rotation = std::abs(lean) == 3 ? lean * 0.07 : 0});
            picture.addChild(item);
        }
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<EyeSpy>(std::move(gameData), host);
}

}  // namespace velko::eyespy
