#include <algorithm>
#include <array>
#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::feedingbee {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int NO_TRIALS = 3;
constexpr int CORRECT_SCORE = 10;
constexpr int FAIL_SCORE = 10;
/// For each trial left over when the tenth level is won.
constexpr int TRIAL_BONUS = 50;
constexpr Color BG_COLOR = 0x004D00;
constexpr Color PAPER_COLOR = 0x008000;
constexpr Seconds DEMO_TOUCHABLE_AFTER = 1s;

}  // namespace

/// "Dizaroz Iri": give each of the bees that fly over the meadow one flower, one bee at a time and whenever
/// the clock allows; a bee fed twice loses the level. Ten levels with ever more bees, and three failures in a
/// play.
class FeedingBee : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player feed one bee, then the others.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup FeedingBee::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {PAPER_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true},
                      .center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS,
                 .trials = NO_TRIALS,
                 .pauses = {.prepareAfter = 0s, .initAfter = 2s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{.pauses = Pauses{.prepareAfter = 1s, .initAfter = 3s}}},
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
        // The bees fly over the grass of the paper, a pond and clover in its lower corners, low patches of
        // clover, daisies and stones between the trees.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_pond" : "tutorial_pond_tall"},
    };
}

std::vector<Scene> FeedingBee::scenes(Tutorial& tutorial) {
    const auto touchableSoon = [&tutorial] {
        tutorial.sceneScope().after(DEMO_TOUCHABLE_AFTER,
                                    [&tutorial] { tutorial.demo().setTouchable(true); });
    };
    return {
        {.enter = touchableSoon, .until = Gate::rightStep, .then = Then::nextScene},
        {},
        {.touchable = true, .until = Gate::success, .onFail = tutorial.deal(1), .then = Then::nextScene},
        {.until = Gate::playButton},
    };
}

// The demo's bees are already on their way when the tutorial slides in.
void FeedingBee::arrangeDemo(Tutorial& tutorial) {
    tutorial.deal(1)();
}

void FeedingBee::arrangeTitle(Node& picture) {
    // The trees stand in a row above the name, as large as the strip lets them be whole, with the bees
    // flying between them.
    constexpr double TREE_SIZE = 240;
    constexpr double TREE_STEP = 230;
    constexpr double MARGIN = 10;
    const double strip = std::floor(scaledHeight() / 4.0);
    const double scale = std::min(1.0, (strip - 2 * MARGIN) / TREE_SIZE);
    const double middle = strip / 2;
    const double tree = TREE_SIZE * scale;
    const std::array<Pose, 3> bees{{{{410 - TREE_STEP / 2, middle + tree / 4}, -0.75},
                                    {{870 - TREE_STEP / 2, middle - tree / 4}, 1.5},
                                    {{870 + TREE_STEP / 2, middle + tree / 5}, 2.1}}};
    // The play's sunlit meadow under them.
    picture.add<Image>({.alpha = Game::SUNLIT_MEADOW}, "meadow_ground");
    for (int each = 0; each < 5; ++each) {
        picture.add<Image>({.at = {180 + TREE_STEP * each, middle}, .anchor = CENTER, .scale = scale},
                           "tree_" + std::to_string(each + 1));
    }
    const std::vector<std::string> frames = assets().textureNames("bee_");
    for (int bee = 0; bee < std::ssize(bees); ++bee) {
        picture.add<Image>({.at = bees[bee].at, .anchor = CENTER, .rotation = bees[bee].rotation},
                           frames.at(bee));
    }
}

// A failure costs its points even when it is the last that the play allows; the tenth level pays for the
// trials left.
void FeedingBee::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) {
        award(-FAIL_SCORE);
        if (loseTrial()) nextBoard({.prepareAfter = 1s, .initAfter = 3s});
        return;
    }
    if (isLastLevel()) {
        if (const int bonus = (NO_TRIALS - trial()) * TRIAL_BONUS; bonus > 0) award(bonus);
    }
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FeedingBee>(std::move(gameData), host);
}

}  // namespace velko::feedingbee
