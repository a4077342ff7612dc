#include "Game.h"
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

Setup DozuRerizi::setup() {
    return {
        .backdrop = {.texture = "frog_bg", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::goal, .value = [this] { return _streaks; }}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = LEVEL_TIME, .most = MAX_TIME},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .timeOutStopsSounds = false,
                 .levelOut = levelCompleteScreen(),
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

// A wall of idle frogs over the whole screen, in colours that come round evenly.
void DozuRerizi::arrangeTitle(Node& picture) {
    const int cols = static_cast<int>(std::ceil(stageRect().width / TILE_SIZE));
    const int rows = static_cast<int>(std::ceil(scaledHeight() / TILE_SIZE));
    Ring<int> kinds = kindPool(cols * rows);
    std::vector<int> dealt;
    for (int i = 0; i < cols * rows; ++i) dealt.push_back(kinds.next());
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < cols; ++col) {
            picture.add<Item>({.at = {col * TILE_SIZE + TILE_SIZE / 2, (row + 1) * TILE_SIZE - 10}},
                              dealt[row * cols + col]);
        }
    }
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
