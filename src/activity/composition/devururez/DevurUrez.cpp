#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseActivity.h"

namespace velko::devururez {
namespace {

constexpr int TIME_LIMIT = 180;  // for all the photos together
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x4A148C;

}  // namespace

/// "Vuvad Orezar": restore as many photos as three minutes allow, by sliding the three rows of a frame until
/// they show the photo's top, middle and bottom.
class DevurUrez : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player restore one photo, and goes on by itself when it is done.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The message band is higher than the dashboard, so the demo shrinks toward the bottom to begin below
    /// it.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

// The tutorial's studio wall is its own paper, the easel and the frame of the demo standing on it.
Setup DevurUrez::setup() {
    const Backdrop studio{.veil = std::nullopt};
    return {
        .backdrop = studio,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        // The next photo is dealt after a second, and comes half a second later; the clock runs on.
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 // The photo itself sounds its success.
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE}},
        .scoring = {.label = BonusLabel::fresh},
        .tutorial = {.fade = 0.5s},
    };
}

std::vector<Scene> DevurUrez::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

void DevurUrez::arrangeDemo(Tutorial& tutorial) {
    const Point foot = stageRect().at(BOTTOM_CENTER);
    Game& demo = tutorial.demo();
    demo.setPivot(foot);
    demo.place({.at = foot, .scale = tutorialScale()});
    demo.prepare(1);
}

void DevurUrez::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = {0, scaledHeight() / 4.0}, .anchor = BOTTOM_LEFT}, "title");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DevurUrez>(std::move(gameData), host);
}

}  // namespace velko::devururez
