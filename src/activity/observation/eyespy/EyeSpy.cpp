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
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup EyeSpy::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}, .haltsGame = true},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
        // The first pictures and names fall onto the tutorial's cream paper, a playroom in the sun.
        .tutorial = {.scenery = "playroom_light"},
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

void EyeSpy::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
}

// A wall of pictures at their own size, in the order they were made: 13 columns of 100 across the screen and
// as many rows as it takes to reach the top of the screen, row 0 standing on the lower edge of the top
// quarter.
void EyeSpy::arrangeTitle(Node& picture) {
    const double line = scaledHeight() / 4.0;
    const int cols = static_cast<int>(std::ceil(stageRect().width / TITLE_CELL));
    const int rows = static_cast<int>(std::ceil(line / TITLE_CELL));
    const auto& items = sharedByActivity<Pictures>().itemBlocks;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int index = row * cols + col;
            if (index >= std::ssize(items)) return;
            items[index]->place(
                {.at = {TITLE_CELL * col + TITLE_CELL / 2, line - TITLE_CELL * row - TITLE_CELL / 2},
                 .scale = 1,
                 .rotation = 0});
            picture.addChild(items[index]);
        }
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<EyeSpy>(std::move(gameData), host);
}

}  // namespace velko::eyespy
