#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::duduvuziduzi {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int MAX_LEVELS = 10;
constexpr int LEVEL_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int TRIAL_BONUS = 10;
constexpr Color BG_COLOR = 0x008000;
constexpr Seconds RETRY_SHOWS = 4s;
constexpr Pauses NEXT{.prepareAfter = 1s, .initAfter = 1s};
constexpr Pauses AGAIN{.prepareAfter = std::nullopt, .initAfter = 1s};

/// A condor of the title's flock: its middle across the title's area and down its height, in shares of them,
/// and its size in shares of that height.
struct Flier {
    double across, down, size;
};
/// The flock heads left over the peaks: three great condors crossing in front of them, two far ones behind.
constexpr std::array TITLE_FLOCK{Flier{0.31, 0.2, 0.28}, Flier{0.69, 0.16, 0.24}, Flier{0.12, 0.5, 0.86},
                                 Flier{0.5, 0.56, 0.9}, Flier{0.87, 0.5, 0.84}};

}  // namespace

/// "Du Duvuzi Duzi": remember where the condor showed in the spotlight, and what symbol, and touch the place
/// and pick the symbol; ten levels, three failures allowed.
class DuDuvuziDuzi : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the condor, then the symbol, then a decoy, each to be found again.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup DuDuvuziDuzi::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial,
                                      // The third failure ends the play on 3 of 3.
                                      .value = [this] { return std::min(trial(), NO_TRIALS); },
                                      .showsLimit = true},
                      .center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = MAX_LEVELS,
                 .trials = NO_TRIALS,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {}},
    };
}

// A found condor scores its points and ten; a lost one costs five and a trial.
void DuDuvuziDuzi::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    if (level.result != SUCCESS) {
        award(-WRONG_SCORE);
        if (loseTrial()) nextBoard(AGAIN);
        return;
    }
    addScore(level.score.value_or(0) + LEVEL_SCORE);
    showBonusScore("+" + std::to_string(LEVEL_SCORE));
    if (!isLastLevel()) return advanceLevel(NEXT);
    if (const int bonus = (NO_TRIALS - trial()) * TRIAL_BONUS; bonus > 0) award(bonus);
    showGameOver();
}

std::vector<Scene> DuDuvuziDuzi::scenes(Tutorial& tutorial) {
    const auto show = [&tutorial](int level) { return Scene{.enter = tutorial.deal(level)}; };
    const auto find = [&tutorial](int level, Gate until) {
        Game& demo = tutorial.demo();
        return Scene{.enter = [&demo] { demo.conceal(); },
                     .touchable = true,
                     .until = until,
                     .onFail =
                         [&tutorial, &demo, level] {
                             tutorial.deal(level)();
                             demo.after(RETRY_SHOWS, [&demo] { demo.conceal(); });
                         }};
    };
    return {show(1), find(1, Gate::success), show(3), find(3, Gate::success), show(6), find(6, Gate::signal)};
}

void DuDuvuziDuzi::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    // The last scene lets the player on once its condor and symbol are found.
    demo.listen(LEVEL_COMPLETE, [&tutorial](const LevelResult& level) {
        if (tutorial.scene() == tutorial.sceneCount() && level.result == SUCCESS) {
            tutorial.demo().setTouchable(false);
            tutorial.playButton().setVisible(true);
        }
    });
}

void DuDuvuziDuzi::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = {0, static_cast<double>((scaledHeight() - 960) >> 1)}}, "main_bg");
    const Rect strip = titleQuarter();
    picture.add<Image>({.at = strip.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_range");
    const Rect area = titleArea(8);
    for (const Flier& flier : TITLE_FLOCK) {
        const auto condor = picture.add<Image>(
            {.at = {area.x + flier.across * area.width, area.y + flier.down * area.height}, .anchor = CENTER},
            "icon_condor");
        condor->setScale(flier.size * area.height / condor->height());
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DuDuvuziDuzi>(std::move(gameData), host);
}

}  // namespace velko::duduvuziduzi
