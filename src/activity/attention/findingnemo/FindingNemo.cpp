#include <optional>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findingnemo {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x27AAE1;

}  // namespace

/// "Finding Hero": swipe the way that the middle fish of a school faces, whichever way the others do, as
/// often as one minute allows.
class FindingNemo : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Brings schools until the player has answered one rightly.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup FindingNemo::setup() {
    return {
        .backdrop = {.texture = "bg2"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .timeOutStopsSounds = false, .levelShown = LevelShown::atOnce},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // On a tall screen the schools come no nearer the band than 215 units: the strip above them holds the
        // sunlit surface and its jellyfish.
        .tutorial = {.scenery = "reef",
                     .backdrop =
                         scaledHeight() < TALL_HEIGHT
                             ? std::nullopt
                             : std::optional{Backdrop{
                                   .texture = "surface_tall", .fit = Fit::top, .veil = std::nullopt}}},
    };
}

std::vector<Scene> FindingNemo::scenes(Tutorial& tutorial) {
    return {{.until = Gate::messageShown},
            {.touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            tutorial.fadeToPlayButton(1s)};
}

// Fish ride one period of a wave.
void FindingNemo::arrangeTitle(Node& picture) {
    constexpr int STEPS = 12;
    constexpr double AMPLITUDE = 0.8;
    const Rect area = titleQuarter();
    picture.add<Image>({.at = area.at(BOTTOM_RIGHT), .anchor = BOTTOM_RIGHT}, "title_reef");
    Ring<Texture> species = game().species();
    for (int i = 0; i <= STEPS; ++i) {
        const Point at{i * std::floor(area.width / STEPS),
                       area.height * (1 - AMPLITUDE * std::sin(2 * PI * i / STEPS))};
        picture.add<Image>({.at = at, .anchor = CENTER}, species.next());
    }
}

// The points came with the answer. A right one raises the level, and either way the next school swims in at
// once, into the same countdown; after the time-out it comes too, but takes no swipe.
void FindingNemo::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS) raiseLevel();
    game().prepare(this->level());
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FindingNemo>(std::move(gameData), host);
}

}  // namespace velko::findingnemo
