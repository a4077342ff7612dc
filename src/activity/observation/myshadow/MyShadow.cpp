#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::myshadow {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0xB47916;

}  // namespace

/// "Ri Vavevo": the figures on a stage have lost their shadows; drag the right silhouette out of a pinwheel
/// onto each, level after level, for two minutes.
class MyShadow : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the empty stage, then lets the player give one figure its shadow.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
};

Setup MyShadow::setup() {
    return {
        .backdrop = {.texture = "bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> MyShadow::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The demo plays in the theatre of the play.
void MyShadow::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.addChildAt(makeBackdrop(setup().backdrop), 0);
    demo.prepare(1);
}

// Figures beside their coloured silhouettes, standing along the top of the title.
// One drawing, the figures each beside its silhouette, standing on the quarter line from the left edge.
void MyShadow::arrangeTitle(Node& picture) {
    picture.add<Image>(
        {.at = {0, std::floor(scaledHeight() / 4.0)}, .anchor = BOTTOM_LEFT, .touchable = false},
        "screenshot");
}

void MyShadow::newLevel() {
    playSound(SOUND_SHUFFLE);
    Activity::newLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MyShadow>(std::move(gameData), host);
}

}  // namespace velko::myshadow
