#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::highwaypatrol {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0xBC601B;
constexpr Color TITLE_MOUNTAIN_COLOR = 0xE7831F;
constexpr double DEMO_SCALE = 0.75;
constexpr int DEMO_ITEMS = 5;
constexpr Color FRAME_COLOR = 0x7A3E12;
constexpr double FRAME_WIDTH = 10;
/// Under half strength, so that the paper shows through the frame.
constexpr double FRAME_ALPHA = 0.45;

}  // namespace

/// "Highway Patrol": for two minutes, steer a truck into the rocks on a three-lane road and around the cones.
class HighwayPatrol : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the road and the monitor, and lets the player drive until the truck has met five items.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
};

Setup HighwayPatrol::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> HighwayPatrol::scenes(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    return {{.until = Gate::messageShown},
            {.enter = [&demo] { demo.showLane(); }, .leave = [&demo] { demo.hideLane(); }},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::anyStep,
             .times = DEMO_ITEMS,
             .onPass = [&demo] { demo.prepare(1); }},
            {.until = Gate::playButton}};
}

// The shrunk demo stands on the tutorial's burnt paper, the desert's floor, which keeps the narrow margins
// that the demo leaves; a faint frame of ours, through which the paper shows, sets the demo off below the
// message band, and the canyon stands faint in the margins.
void HighwayPatrol::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().setPivot(stageCenter());
    tutorial.demo().place({.at = stageCenter(), .scale = DEMO_SCALE});
    const Rect demo = Rect::between(stageCenter() * (1 - DEMO_SCALE), stageCenter() * (1 + DEMO_SCALE));
    // The frame shows only below the message band, so that no line runs through the message.
    const Rect belowBand = demoArea(0);
    const auto frame = make<Node>();
    frame->setTouchable(false);
    frame->setAlpha(FRAME_ALPHA);
    frame->setClipRect(Rect{0, belowBand.y, stageRect().width, stageRect().height - belowBand.y});
    frame->add<Shape>()
        ->stroke(Path::rect(demo.inflated(FRAME_WIDTH / 2)), {.color = FRAME_COLOR, .width = FRAME_WIDTH})
        .stroke(Path::rect(demo.inflated(1)), {.color = WHITE, .width = 2, .alpha = 0.8});
    tutorial.gameContainer().addChildAt(frame, 0);
    // Behind the frame, the title's canyon, faint, stands in the margins from the bottom edge.
    const auto canyon = make<Image>("margin_desert");
    canyon->place({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false});
    tutorial.gameContainer().addChildAt(canyon, 0);
}

void HighwayPatrol::arrangeTitle(Node& picture) {
    const int baseline = scaledHeight() / 4;
    // The sky of the play, with its clouds, over the mountains.
    const Rect quarter = titleQuarter();
    const auto sky = picture.add<Node>(Placement{.touchable = false});
    sky->add<Quad>(quarter.size(), Corners::vertical({SKY_TOP_COLOR}, {SKY_BOTTOM_COLOR}));
    sky->add<Image>({.at = quarter.at(TOP_CENTER), .anchor = TOP_CENTER}, "clouds");
    sky->setClipRect(quarter);
    // A cactus on the plain between the rocks and the truck, behind the mountains' haze, so that their foot
    // stays whole on the band.
    picture.add<Image>({.at = {682, baseline - 10.0}, .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_cactus");
    addMountains(picture, baseline, TITLE_MOUNTAIN_COLOR);
    int place = 0;
    for (const Texture& rock : textures(ROCK_PICTURES)) {
        picture.add<Image>({.at = {rock.width() * ++place, baseline}, .anchor = CENTER}, rock);
    }
    picture.add<Image>({.at = {960, baseline}, .anchor = CENTER, .scale = TRUCK_SCALE}, "truck_1");
}

void HighwayPatrol::newLevel() {
    playSound(SOUND_BGM);
    Activity::newLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<HighwayPatrol>(std::move(gameData), host);
}

}  // namespace velko::highwaypatrol
