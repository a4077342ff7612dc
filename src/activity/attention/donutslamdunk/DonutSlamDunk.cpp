#include <string_view>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::donutslamdunk {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr Color BG_COLOR = 0xAC0940;

}  // namespace

/// "Donut Dunk": cut the rope of a swinging donut so that it flies into a pair of hands, as often as 90
/// seconds allow.
class DonutSlamDunk : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player try until a donut is caught.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

// A catch goes on to the next level, and a miss brings the next donut to the same level.
Setup DonutSlamDunk::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_FAIL},
                 .retry = Retry{}},
        // Sweets of ours stand outside the posts, where the donut never goes; clouds of spun sugar lie high
        // between them, where it only flies by, and on a tall screen lower in the corners too.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "sweets_short" : "sweets_tall",
                     .backdrop =
                         Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "sugar_sky" : "sugar_sky_tall",
                                  .fit = Fit::top,
                                  .veil = std::nullopt}},
    };
}

std::vector<Scene> DonutSlamDunk::scenes(Tutorial& tutorial) {
    // Until the donut swings, balloons and clouds float in the middle of the sky, where its rope sweeps
    // later.
    auto firstSky = make<Image>(scaledHeight() < TALL_HEIGHT ? "first_sky" : "first_sky_tall");
    firstSky->place({.at = {0, 0}, .anchor = TOP_LEFT, .touchable = false});
    return {{.scenery = firstSky},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.until = Gate::playButton}};
}

// At its full size, the demo's donut would hang behind the message. The candy land is the play's: the
// tutorial's donut swings on the paper.
void DonutSlamDunk::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    placeBelowBand(demo);
    demo.prepare(1);
}

// The hands hold their donuts up before the candy land of the play: its hills and lollipops fill the strip
// down to the icing of its ground, which ends where the lower half begins. The title's own sweets stand
// clear of the back control's corner.
void DonutSlamDunk::arrangeTitle(Node& picture) {
    constexpr Point HAND_OFFSET{0, -50};
    constexpr double ICING = 720;  // in the backdrop, just above its mint icing
    const Texture hand = texture("catching_hand");
    const Rect strip = titleQuarter();
    const auto land = picture.add<Node>({.touchable = false});
    land->setClipRect(Rect{0, 0, strip.width, 2 * strip.height});
    for (const std::string_view layer : {"title_land", "title_sweets"}) {
        land->add<Image>({.at = {0, strip.bottom() - ICING}, .touchable = false}, layer);
    }
    for (double left = 0; left < titleQuarter().width; left += hand.width()) {
        const Point spot{left + hand.width() / 2, titleArea().bottom()};
        picture.add<Image>({.at = spot, .anchor = BOTTOM_CENTER}, nextDonut());
        picture.add<Image>({.at = spot + HAND_OFFSET, .anchor = TOP_CENTER}, hand);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DonutSlamDunk>(std::move(gameData), host);
}

}  // namespace velko::donutslamdunk
