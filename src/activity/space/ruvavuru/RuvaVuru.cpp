#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::ruvavuru {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 100;
constexpr int STROKE_COST = 10;
constexpr Color BG_COLOR = 0x003643;

}  // namespace

/// "Zozuriv Ivido": eighteen holes of golf, seen from the side, against one countdown. Fewer strokes score
/// more.
class RuvaVuru : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player sink the ball on the first hole.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void initGame() override;
};

Setup RuvaVuru::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::hole, [this] { return level(); }, [] { return NO_LEVELS; }},
                      .bottom = DashBox{Label::stroke, [this] { return game().strokes(); }}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}},
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> RuvaVuru::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void RuvaVuru::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title");
}

void RuvaVuru::initGame() {
    Activity::initGame();
    listen(game(), SOUND_SHOOT, [this] { updateDashboard(); });
}

// A hole is worth less for each stroke, and the next follows a second after the ball has sunk.
void RuvaVuru::onLevelComplete(const LevelResult& /*level*/) {
    const int points = SUCCESS_SCORE - STROKE_COST * game().strokes();
    addScore(points);
    showBonusScore((points > 0 ? "+" : "") + std::to_string(points));
    boardScope().after(1s, [this] { advanceLevel({.prepareAfter = 0s, .initAfter = 1s}); });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RuvaVuru>(std::move(gameData), host);
}

}  // namespace velko::ruvavuru
