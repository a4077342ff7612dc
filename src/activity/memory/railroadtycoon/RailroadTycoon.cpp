#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::railroadtycoon {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr Color BG_COLOR = 0x00654C;
/// From a failed track in the tutorial to its blocks hiding again, which takes one second more.
constexpr Seconds DEMO_CONCEAL_AFTER = 1s;

}  // namespace

/// "Zadaruve Rurore": remember where the blocks of a board stand, then lay one track from the train to the
/// station around them, on ever larger boards, for a minute and a half. A track over a block costs points
/// and deals the same level again.
class RailroadTycoon : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the blocks, then lets the player lay a track until one misses them all.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup RailroadTycoon::setup() {
    return {
        .backdrop = {.fit = Fit::bottom},
        .paper = {WHITE, "bg_tile"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = PlayGround::RIGHT_SCORE,
                    .wrong = -PlayGround::WRONG_SCORE,
                    .playsSounds = false},
        // The board lies on the paper's deep green, a wood of its own standing round it, with farther trees
        // where the low screen leaves wider margins.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_wood_short" : "tutorial_wood",
                     .paper = Paper{BG_COLOR}},
    };
}

std::vector<Scene> RailroadTycoon::scenes(Tutorial& tutorial) {
    const auto redeal = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        tutorial.sceneScope().after(DEMO_CONCEAL_AFTER, [&demo] { demo.start(1); });
    };
    return {
        {},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = redeal},
        {.until = Gate::playButton},
    };
}

void RailroadTycoon::arrangeTitle(Node& picture) {
    constexpr double WIDTH = 640;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_meadow");
    // The tutorial's board with its rocks showing, half the screen wide, from the middle to the right edge
    // and from the top down behind the band.
    const Layout layout = tutorialLayout();
    const auto board = picture.add<PlayGround>({.touchable = false});
    board->build(layout);
    board->setScale(WIDTH / (layout.cols * PlayGround::TILE_SIZE));
    board->setPosition({stageRect().width - WIDTH, titleQuarter().y});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RailroadTycoon>(std::move(gameData), host);
}

}  // namespace velko::railroadtycoon
