#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vovivizizi {
namespace {

constexpr int TIME_LIMIT = 30;
constexpr int TIME_INCREMENT = 10;
constexpr int MAX_TIME = 60;
constexpr Color BG_COLOR = 0xBF0000;
constexpr int SUCCESS_SCORE = 100;
/// The seconds left reach the dashboard a moment after the board's own points.
constexpr Seconds BONUS_DELAY = 0.5s;
/// How much lower the title's cave hangs on the short screen, so that the top of its board clears the top of
/// the screen under a strip of the roof: its foot is cropped by as much.
constexpr double SHORT_TITLE_DROP = 20;

}  // namespace

/// "VovivIzizi": in a lava cave, drag mirrors from cell to cell until every laser's beam bounces onto a
/// receiver of its colour, on five boards with a countdown each.
class VovivIzizi : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player bring the first board's beam home.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// A board won brings its points and the seconds left; one won after the time ran out, its points alone.
    void onLevelComplete(const LevelResult& level) override;
};

Setup VovivIzizi::setup() {
    return {
        .backdrop = {.texture = "tile_volcano", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = TIME_INCREMENT, .most = MAX_TIME},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withBoard,
                 .startSound = SOUND_SHUFFLE},
        // The tutorial's board stands in a cave of ours: a roof, rock walls and lava in the margins round it.
        // The short screen's board leaves only the side margins, so it has a cave of its own.
        .tutorial = {.backdrop = Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "tutorial_cave_short"
                                                                                  : "tutorial_cave",
                                          .fit = Fit::center,
                                          .veil = std::nullopt}},
    };
}

std::vector<Scene> VovivIzizi::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void VovivIzizi::arrangeTitle(Node& picture) {
    const auto cave = picture.add<Image>("title_bg");
    // The short screen's cave is cropped at its foot, which the band would have veiled, so that it hangs
    // lower.
    if (scaledHeight() < TALL_HEIGHT) cave->tile({cave->width(), cave->height() - SHORT_TITLE_DROP});
    cave->place(
        {.at = {0, static_cast<double>(static_cast<int>(scaledHeight()) >> 1)}, .anchor = BOTTOM_LEFT});
}

void VovivIzizi::onLevelComplete(const LevelResult& level) {
    stopCountdown();
    playSound(SOUND_SUCCESS);
    addScore(SUCCESS_SCORE);
    if (level.late) return;
    payTimeBonus({.pointsAfter = BONUS_DELAY, .labelAfter = 0s});
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VovivIzizi>(std::move(gameData), host);
}

}  // namespace velko::vovivizizi
