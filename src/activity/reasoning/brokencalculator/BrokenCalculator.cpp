#include <algorithm>
#include <vector>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::brokencalculator {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr Color BG_COLOR = 0x005880;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 1;
constexpr int DEMO_HITS = 5;
constexpr double DEMO_SCALE = 0.75;
constexpr std::array TITLE_BOMBS{47, 63, 29, 7, 52};

}  // namespace

/// "Div Izir": bombs sink towards the ground, and each goes up when a sum typed on a calculator with only
/// seven working keys equals its number; level after level, for two minutes.
class BrokenCalculator : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the bombs, lets the player blow up five of them, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// The first scene's sky, where the bombs wait from the second on: balloons, clouds and birds.
    Ptr<Node> nightFlight(const Game& demo) const;
};

Setup BrokenCalculator::setup() {
    return {
        .backdrop = {.texture = "stars", .fit = Fit::stretched},
        .paper = {BG_COLOR, "stars"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
        .tutorial = {.paper = Paper{BG_COLOR}},
    };
}

std::vector<Scene> BrokenCalculator::scenes(Tutorial& tutorial) {
    return {{.scenery = nightFlight(tutorial.demo())},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::rightStep, .times = DEMO_HITS},
            {.until = Gate::playButton}};
}

// Before the bombs come, the sky over the lanes holds a hot-air balloon that rises out of the far country, a
// smaller one further off among moonlit clouds, and a flight of birds above them, clear of the calculator's
// side of the window.
Ptr<Node> BrokenCalculator::nightFlight(const Game& demo) const {
    /// Where the balloon's basket hangs and where the flight of birds starts, in the demo's own units: on a
    /// tall screen high over the village, on a short one over the far hill, left of the Play button's place.
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    const Point basket = tall ? Point{533, 360} : Point{300, 400};
    constexpr Point BIRDS{40, 34};
    auto sky = make<Node>();
    // Moonlit clouds behind both balloons, and a second balloon further off, all on the stage and clear of
    // the Play button's place: on a short screen in the sky right of the first balloon, on a tall one left
    // of it, below the birds.
    struct Drift {
        const char* name;
        Point at;
        double scale;
    };
    const std::vector<Drift> drifts =
        tall ? std::vector<Drift>{{"night_cloud", {300, 396}, 0.94}, {"far_balloon", {294, 298}, 0.6}}
             : std::vector<Drift>{{"night_cloud", {455, 200}, 0.6},
                                  {"night_cloud", {440, 330}, 0.42},
                                  {"far_balloon", {590, 150}, 0.55}};
    for (const Drift& drift : drifts) {
        const auto picture = make<Image>(drift.name);
        picture->place({.at = drift.at, .scale = drift.scale});
        picture->setTouchable(false);
        sky->addChild(picture);
    }
    const auto balloon = make<Image>("night_balloon");
    balloon->place({.at = demo.toStage(basket), .anchor = BOTTOM_CENTER, .scale = tall ? 0.85 : 0.63});
    balloon->setTouchable(false);
    sky->addChild(balloon);
    const auto birds = make<Image>("night_birds");
    birds->place({.at = demo.toStage(BIRDS), .scale = tall ? 1.0 : 0.75});
    birds->setTouchable(false);
    sky->addChild(birds);
    return sky;
}

// The demo is the play seen through a window: the night of the tutorial's paper over the field behind its
// lanes and key pad, in a painted frame that stands on the sill of a lamp-lit room.
void BrokenCalculator::arrangeDemo(Tutorial& tutorial) {
    /// The rim's width: on a short screen a little narrower, where the window leaves the first scene's sky
    /// less of the paper to take.
    const double rim = scaledHeight() >= TALL_HEIGHT ? 16 : 10;
    /// How far in from its edges the rim's picture is sliced, its corners kept whole.
    constexpr double RIM_SLICE = 20;
    /// How far below its top the room's picture has the top of its sill.
    constexpr double ROOM_SILL = 1050;
    /// Where the village's lights stand on the stage, over the house and the corner that the paper prints
    /// there.
    constexpr Point VILLAGE{700, 436};
    /// Where the moon stands in the demo's own sky: over the calculator's right corner, right of every lane.
    constexpr Point MOON{1230, 73};
    Game& demo = tutorial.demo();
    const Size stage{stageRect().width, static_cast<double>(scaledHeight())};
    demo.setClipRect(Rect{{0, 0}, stage});
    const Point at{stage.width * (1 - DEMO_SCALE) / 2, stage.height * (1 - DEMO_SCALE) / 2};
    demo.place({.at = at, .scale = DEMO_SCALE});
    demo.prepare(1);
    Rect window = Rect{at, stage * DEMO_SCALE}.inflated(rim);
    // Where the band of messages would hide the rim's top, the window starts at the band's foot, so that none
    // of the rim lies under the band; the demo's top then covers the rim's top rail.
    if (window.y < demoArea(0).y) window = Rect::between({window.x, demoArea(0).y}, window.at(BOTTOM_RIGHT));
    const auto frame = make<Image>("window_rim");
    frame->nineSlice(window.size(), {RIM_SLICE, RIM_SLICE, RIM_SLICE, RIM_SLICE});
    frame->setPosition({window.x, window.y});
    frame->setFilter(Filter::dropShadow());
    frame->setTouchable(false);
    const auto room = make<Image>("night_room");
    room->setPosition({0, window.bottom() - ROOM_SILL});
    room->setTouchable(false);
    const auto moon = make<Image>("window_moon");
    moon->setAnchor(CENTER);
    moon->setPosition({at.x + MOON.x * DEMO_SCALE, at.y + MOON.y * DEMO_SCALE});
    moon->setTouchable(false);
    const auto lights = make<Image>("village_lights");
    lights->setPosition(VILLAGE);
    lights->setTouchable(false);
    const bool tall = scaledHeight() >= TALL_HEIGHT;
    /// Where the far village over the lanes lies on the stage: on the far hill's crest, below the lower row
    /// of waiting bombs; on a short screen a little higher, where its roofs rise over the near cottages.
    const Point village = tall ? Point{240, 423} : Point{240, 400};
    const auto windows = make<Image>("village_windows");
    windows->setPosition(village);
    windows->setTouchable(false);
    /// Where the village's east end lies on a short screen, where it stands below the Play button's place.
    constexpr Point VILLAGE_EAST{546, 400};
    const auto east = make<Image>("village_east");
    east->setPosition(VILLAGE_EAST);
    east->setTouchable(false);
    /// Where the near cottages stand, on the hills below the village and above the field: on a tall screen
    /// below the village's lights, on a short one smaller, in front of it, between the lower row of waiting
    /// bombs and the ground.
    const Point near = tall ? Point{180, 600} : Point{176, 457};
    std::vector<Ptr<Image>> cottages;
    for (const char* name : {"near_cottage_lights", "near_cottage_roofs", "near_cottage_walls"}) {
        cottages.push_back(make<Image>(name));
        cottages.back()->setPosition(near);
        cottages.back()->setScale(tall ? 1.0 : 0.75);
        cottages.back()->setTouchable(false);
    }
    /// How far the country's foot reaches down behind the field's grass: on a short screen further, where
    /// the far village stands on its hills.
    const double countrySunk = tall ? 10 : 40;
    const auto country = make<Image>("window_country");
    country->setScale(tall ? 1.0 : 0.8);
    country->setAnchor(BOTTOM_LEFT);
    country->setPosition({at.x, demo.toStage({0, demo.groundTop()}).y + countrySunk});
    country->setTouchable(false);
    const auto glow = make<Image>("moon_glow");
    glow->setAnchor(CENTER);
    glow->setPosition(moon->position());
    // Within the window's sky only.
    const Point glowCorner = moon->position() - Point{glow->width(), glow->height()} / 2;
    glow->setClipRect(Rect{Point{at.x, at.y} - glowCorner, stage * DEMO_SCALE});
    glow->setTouchable(false);
    const auto things = make<Image>("room_things");
    things->setPosition(room->position());
    things->setTouchable(false);
    // Behind the demo, in the layer that holds it.
    Node& layer = *demo.parent();
    const auto found =
        std::ranges::find_if(layer.children(), [&](const auto& child) { return child.get() == &demo; });
    const auto index = found - layer.children().begin();
    layer.addChildAt(frame, index);
    layer.addChildAt(things, index);
    layer.addChildAt(moon, index);
    layer.addChildAt(glow, index);
    for (const Ptr<Image>& cottage : cottages) layer.addChildAt(cottage, index);
    layer.addChildAt(lights, index);
    if (!tall) layer.addChildAt(east, index);
    layer.addChildAt(windows, index);
    layer.addChildAt(country, index);
    layer.addChildAt(room, index);
}

// The bombs sink over the field in the evening, one lower than the next, towards the calculator on the
// ground.
void BrokenCalculator::arrangeTitle(Node& picture) {
    constexpr double BOMB_SHARE = 0.72;
    constexpr double MARGIN = 4;
    constexpr std::array DROPS{0.66, 0.92, 0.74, 0.98, 0.8};
    const Rect area = titleArea();
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_field");
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_things");
    const auto calculator = picture.add<Calculator>([](const std::string&) {});
    calculator->init({"key_clear", "key_run", "key_add", "digit_2", "digit_4", "digit_5", "digit_9"});
    calculator->setHeight(area.height - 24);
    calculator->setPosition({std::floor(area.right() - 120 - calculator->width()), 10});
    const int count = std::ssize(TITLE_BOMBS);
    const double lane = std::floor((calculator->x() - 60 - area.x) / count);
    for (int i = 0; i < count; ++i) {
        const auto bomb = picture.add<Bomb>();
        bomb->init(TITLE_BOMBS[i]);
        // As large as the lane lets a bomb fall whole within the picture, each at its own height.
        const double size = std::min(area.height * BOMB_SHARE, lane * 0.95 * bomb->height() / bomb->width());
        bomb->setScale(size / bomb->height());
        bomb->setPosition(
            {area.x + 30 + lane * (i + 0.5),
             std::floor(area.y + size + MARGIN + (area.height - size - 2 * MARGIN) * DROPS[i])});
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<BrokenCalculator>(std::move(gameData), host);
}

}  // namespace velko::brokencalculator
