#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::icerink {
namespace {

constexpr int TIME_LIMIT = 240;
constexpr int SUCCESS_SCORE = 100;
constexpr int WRONG_SCORE = -5;  // for each move beyond the fewest
constexpr int FAIL_SCORE = -20;
constexpr Color BG_COLOR = 0x008080;

}  // namespace

/// "Ice Rink Manager": slide penguins, who cannot stop by themselves, onto the holes of five rinks in as few
/// moves as possible.
class IceRink : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player solve the puzzle of the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Moves are only charged for when the rink is solved.
    void onUpdateScore(const LevelResult& /*move*/) override { updateDashboard(); }
    void onLevelComplete(const LevelResult& level) override;
};

Setup IceRink::setup() {
    return {
        .backdrop = {.texture = "icerink_bg", .fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.initAfter = 1.5s},
                 .levelShown = LevelShown::atOnce,
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{.pauses = Pauses{.prepareAfter = 0s, .initAfter = 1s}},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s,
                            .haltsGame = true},
                 // A slide runs on when the time is out, but it solves nothing any more.
                 .lateResults = LateResults::ignored},
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "snow_scenery" : "snow_scenery_tall"},
    };
}

std::vector<Scene> IceRink::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

void IceRink::arrangeTitle(Node& picture) {
    constexpr int HOLES = 3;
    constexpr int FIRST_HOLE_COL = 2;
    constexpr int HOLE_COLS = 10;
    const Rect area = titleQuarter();
    const double rows = std::ceil(area.height / TILE_SIZE);
    picture.add<Image>({.at = {0, area.bottom() - rows * TILE_SIZE}}, "ground_ice")
        ->tile({area.width, rows * TILE_SIZE});

    const double y = area.bottom() - TILE_SIZE;
    const std::vector<int> cols = rng().shuffledIndices(HOLE_COLS);
    for (int hole = 0; hole < HOLES; ++hole) {
        picture.add<Image>({.at = {(FIRST_HOLE_COL + cols[hole]) * TILE_SIZE, y}}, "ground_hole");
    }
    picture.add<Penguin>({.at = {TILE_SIZE, y}});
}

// A solved rink costs for each move beyond the fewest, down to nothing.
void IceRink::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return Activity::onLevelComplete(level);
    playSound(SOUND_CORRECT);
    const int points = SUCCESS_SCORE + WRONG_SCORE * game().playground().extraMoves();
    points > 0 ? award(points) : showBonusScore("0");
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<IceRink>(std::move(gameData), host);
}

}  // namespace velko::icerink
