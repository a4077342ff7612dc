#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"

namespace velko::dozurerizi {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 60;
constexpr int LEVEL_TIME = 25;
constexpr int MAX_TIME = 120;
constexpr int BASIC_GOAL = 10;
constexpr int LEVEL_GOAL = 5;
constexpr Color BG_COLOR = 0x60C2E3;
/// How far above the foot of its cell a frog of the title stands, at full size.
constexpr double FEET_ABOVE_CELL = 10;
/// Where the middle of a frog's lily pad lies above the foot of its cell, how wide the pad is for a cell, and
/// how flat it looks, seen from the side, so that it shows under the frog and stays above the band.
constexpr double PAD_BELOW_FEET = 24;
constexpr double PAD_SCALE = 1.05;
constexpr double PAD_SQUASH = 0.55;

}  // namespace

/// "Dozu Rerizi": a tap on a frog of the pond sends the frog waiting at the end of its row jumping into its
/// place, to line up three or more of one colour. Five levels, each with a number of clearings to reach
/// before its own countdown ends; every frog cleared is worth 20 points, and a level done its seconds left.
class DozuRerizi : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;

    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
    /// Ends the level, reached or not: with the goal reached it is done, otherwise the play is over.
    void endLevel();

    /// Clearings still needed in this level.
    int _streaks = 0;
};

// The tutorial's pond is its own paper, with the banks and reeds of the demo round the frogs.
Setup DozuRerizi::setup() {
    const Backdrop pond{.texture = "frog_bg", .fit = Fit::tiled};
    return {
        .backdrop = pond,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::goal, .value = [this] { return _streaks; }}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = LEVEL_TIME, .most = MAX_TIME},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .timeOutStopsSounds = false,
                 .levelOut = levelCompleteScreen(),
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .lateResults = LateResults::ignored},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> DozuRerizi::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal()},
            {.enter = tutorial.deal(), .touchable = true, .until = Gate::anyStep, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

// A wall of idle frogs over the whole screen, fourteen columns of 96 from the top-left corner, in colours
// that come round evenly, each sitting on a lily pad of the pond; the lower rows are made first, so that each
// frog stands in front of the row above it.
void DozuRerizi::arrangeTitle(Node& picture) {
    const int cols = static_cast<int>(std::ceil(stageRect().width / TILE_SIZE));
    const int rows = static_cast<int>(std::ceil(scaledHeight() / TILE_SIZE));
    const auto feet = [cols](int i) {
        return Point{(i % cols) * TILE_SIZE + TILE_SIZE / 2.0, (i / cols + 1) * TILE_SIZE - FEET_ABOVE_CELL};
    };
    const auto pond = picture.add<Node>(Placement{.touchable = false});
    pond->add<Image>("frog_bg")->tile(stageRect().size());
    for (int i = 0; i < cols * rows; ++i) {
        pond->add<Image>({.at = feet(i) + Point{0, FEET_ABOVE_CELL - PAD_BELOW_FEET}, .anchor = CENTER},
                         "lotus_leaf")
            ->setScale(PAD_SCALE, PAD_SCALE * PAD_SQUASH);
    }
    Ring<int> kinds = kindPool(cols * rows);
    std::vector<int> dealt;
    for (int i = 0; i < cols * rows; ++i) dealt.push_back(kinds.next());
    for (int i = cols * rows; i-- > 0;)
        picture.add<Item>({.at = feet(i)}, dealt[static_cast<std::size_t>(i)]);
}

void DozuRerizi::newLevel() {
    playSound(SOUND_SHUFFLE);
    _streaks = BASIC_GOAL + LEVEL_GOAL * (level() - 1);
    Activity::newLevel();
}

// A clearing is one step towards the goal, however many frogs it takes; once the goal is reached, the
// cascade under way plays out but no frog may be tapped.
void DozuRerizi::onUpdateScore(const LevelResult& step) {
    _streaks = std::max(0, _streaks - 1);
    const int points = step.score.value_or(0);
    if (_streaks > 0) return award(points);
    addScore(points);
    game().setTouchable(false);
}

void DozuRerizi::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS && _streaks > 0) return;
    endLevel();
}

void DozuRerizi::onTimeOut() {
    endLevel();
}

void DozuRerizi::endLevel() {
    stopCountdown();
    game().stop();
    game().setTouchable(false);
    if (_streaks > 0) return showGameOver();
    award(remainedTime());
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DozuRerizi>(std::move(gameData), host);
}

}  // namespace velko::dozurerizi
