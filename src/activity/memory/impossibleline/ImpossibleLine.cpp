#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::impossibleline {
namespace {

constexpr int NO_LEVELS = 12;
constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SOCRE = 25;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0x00654C;
constexpr double TITLE_HEART_SCALE = 2;

}  // namespace

/// "Dovaz'o Dariv": draw a line from the cupid to the heart past walls that vanish as soon as the finger
/// touches the screen; twelve fields in three minutes.
class ImpossibleLine : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Explains the line and lets the player draw one on the open field.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

// The tutorial's field lies on its paper, with a meadow of its own round the first line's way.
Setup ImpossibleLine::setup() {
    const Backdrop sky{.fit = Fit::top};
    return {
        .backdrop = sky,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // The game plays its own sounds when it judges a line; a line judged after the time is up counts
        // for nothing.
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = CORRECT_SOCRE},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{.pauses = Pauses{.prepareAfter = 1s, .initAfter = 2s}},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s},
                 .lateResults = LateResults::ignored},
        .tutorial = {.band = InstructionLayout::Band::bottom,
                     .scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_meadow_short" : "tutorial_meadow"},
    };
}

// Above the meadow, a hot-air balloon and clouds drift over the first line's way, and a windmill stands on
// the hill below it.
void ImpossibleLine::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
    const auto air = make<Image>(scaledHeight() < TALL_HEIGHT ? "tutorial_air_short" : "tutorial_air");
    air->place({.at = {}, .touchable = false});
    tutorial.gameContainer().addChildAt(air, 0);
}

std::vector<Scene> ImpossibleLine::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton},
    };
}

void ImpossibleLine::arrangeTitle(Node& picture) {
    const double line = std::floor(scaledHeight() / 4.0);
    // The play's sky behind them, with walls and a line drawn round them; it only shows.
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_sky");
    picture.setTouchable(false);
    Clip& cupid = *picture.add<Clip>("cupid_", Playback{.fps = 30});
    cupid.setPosition({cupid.bounds().width, line - cupid.bounds().height});
    Clip& heart = *picture.add<Clip>({.scale = TITLE_HEART_SCALE}, "heart_", Playback{.fps = 30});
    const Size shown = heart.bounds().size();
    heart.setPosition({stageRect().width - 2 * shown.width, line - shown.height});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ImpossibleLine>(std::move(gameData), host);
}

}  // namespace velko::impossibleline
