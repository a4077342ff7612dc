#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::routedigger {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 180;
constexpr Color BG_COLOR = 0x730B11;
constexpr int SUCCESS_SCORE = 50;
constexpr int WRONG_SCORE = -5;

}  // namespace

/// "Vevi'r Orozudud": dig paths through the soil so that each radish rolls into the store of its own colour,
/// ten levels in three minutes.
class RouteDigger : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells the mole's story, and lets the player dig the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
};

Setup RouteDigger::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{},
                 .finish = {.timeBonus = TimeBonus{}, .curtainAfter = 2s},
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> RouteDigger::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void RouteDigger::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few levels");
    game().prepare(1);
}

void RouteDigger::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RouteDigger>(std::move(gameData), host);
}

}  // namespace velko::routedigger
