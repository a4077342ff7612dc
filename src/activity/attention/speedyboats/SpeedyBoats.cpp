#include "Game.h"
#include "River.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::speedyboats {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int NO_TRIALS = 3;
constexpr int CORRECT_SCORE = 2;
constexpr int WRONG_SCORE = -10;
constexpr Color BG_COLOR = 0x6369C7;

// Between the trees, the player's boat and three others wait in their moorings, as large as the strip lets
// them be.
void addMooredBoats(Node& picture) {
    constexpr int GAP = 256;
    constexpr int HERO_MOORING = 2;
    constexpr double BOAT_Y = 92;
    constexpr double LARGEST = 1.3;
    constexpr double MARGIN = 8;
    Ring<Texture> others{textures("enemy_")};
    const double height = texture("slip").size().height;
    const double scale = std::min(LARGEST, (titleQuarter().height - MARGIN) / height);
    for (int k = 1; k * GAP < stageRect().width; ++k) {
        picture.add<Image>({.at = {k * GAP, 0}, .anchor = TOP_CENTER, .scale = scale}, "slip");
        const Texture& boat = k == HERO_MOORING ? texture("hero_boat") : others.next();
        picture.add<Image>({.at = {k * GAP, BOAT_Y * scale}, .anchor = CENTER, .scale = scale}, boat);
    }
}

}  // namespace

/// "Speedy Boats": dodge the boats on a two-lane river that flows ever faster, for ten levels or until the
/// third crash.
class SpeedyBoats : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player run the first level until it goes without a crash.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& /*step*/) override { addScore(CORRECT_SCORE); }
    void onLevelComplete(const LevelResult& level) override;
};

Setup SpeedyBoats::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .titleVeils = false,
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true},
                      .center = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .levelShown = LevelShown::atOnce,
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{.costsTrial = true, .pauses = Pauses{.prepareAfter = 0s, .initAfter = 1s}},
                 .finish = {.haltsGame = true},
                 .lateResults = LateResults::ignored},
        .tutorial = {.band = InstructionLayout::Band::bottom},
    };
}

std::vector<Scene> SpeedyBoats::scenes(Tutorial& tutorial) {
    const auto startOver = [&tutorial] {
        tutorial.demo().clearGame();
        tutorial.deal()();
    };
    return {{.until = Gate::messageShown},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::success,
             .onFail = startOver,
             .onPass = [&tutorial] { tutorial.demo().stop(); }},
            {.until = Gate::playButton}};
}

void SpeedyBoats::arrangeTitle(Node& picture) {
    Ring<Texture> trees = shuffledTrees();
    addWater(picture);
    addMiddleStream(picture);
    addBank(picture, UPPER_LANE, trees);
    addMooredBoats(picture);
}

// A level passed speeds the river up at once: not by `nextBoard`, as the river must not miss a frame.
void SpeedyBoats::onLevelComplete(const LevelResult& result) {
    if (result.result != SUCCESS) return Activity::onLevelComplete(result);
    if (!raiseLevel()) return;
    playSound(SOUND_CORRECT);
    // After a crash on the level's last tile, the run goes on only when that has been charged.
    if (game().playGround().crashed()) return;
    game().prepare(level());
    game().start(level());
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<SpeedyBoats>(std::move(gameData), host);
}

}  // namespace velko::speedyboats
