#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::highwaypatrol {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0xBC601B;
constexpr Color TITLE_MOUNTAIN_COLOR = 0xE7831F;
constexpr double DEMO_SCALE = 0.75;
constexpr int DEMO_ITEMS = 5;

}  // namespace

/// "Highway Patrol": for two minutes, steer a truck into the rocks on a three-lane road and around the cones.
class HighwayPatrol : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the road and the monitor, and lets the player drive until the truck has met five items.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
};

Setup HighwayPatrol::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> HighwayPatrol::scenes(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    return {{.until = Gate::messageShown},
            {.enter = [&demo] { demo.showLane(); }, .leave = [&demo] { demo.hideLane(); }},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::anyStep,
             .times = DEMO_ITEMS,
             .onPass = [&demo] { demo.prepare(1); }},
            {.until = Gate::playButton}};
}

void HighwayPatrol::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().setPivot(stageCenter());
    tutorial.demo().place({.at = stageCenter(), .scale = DEMO_SCALE});
}

void HighwayPatrol::arrangeTitle(Node& picture) {
    const int baseline = scaledHeight() / 4;
    addMountains(picture, baseline, TITLE_MOUNTAIN_COLOR);
    int place = 0;
    for (const Texture& rock : textures(ROCK_PICTURES)) {
        picture.add<Image>({.at = {rock.width() * ++place, baseline}, .anchor = CENTER}, rock);
    }
    picture.add<Image>({.at = {960, baseline}, .anchor = CENTER, .scale = TRUCK_SCALE}, "truck_1");
}

void HighwayPatrol::newLevel() {
    playSound(SOUND_BGM);
    Activity::newLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<HighwayPatrol>(std::move(gameData), host);
}

}  // namespace velko::highwaypatrol
