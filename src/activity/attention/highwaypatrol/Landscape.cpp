#include "Landscape.h"

#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Clip.h"

namespace velko::highwaypatrol {
namespace {

constexpr Color GROUND_COLOR = 0xDFBC50;
constexpr Color MOUNTAIN_COLOR = 0xC4DDA1;
constexpr double LINE_SPACING = 2;
/// Between the middles of two lanes, at scale 1.
constexpr double LANE_DISTANCE = 200;
/// The truck keeps to its own three places, whichever way the road bends.
constexpr double TRUCK_LANE_DISTANCE = 400;
constexpr double TRUCK_FPS = 30;

/// Of each plant from the middle of the road, at scale 1; wide enough to stay clear of the truck.
constexpr std::array PLANT_OFFSETS{-520, 900, -1150, 540, -760, 1250, -560, 680};
/// How far the truck travels while a plant comes one line nearer.
constexpr int TRAVEL_PER_LINE = 4;
/// A plant has faded in this many lines from the horizon.
constexpr double PLANT_FADE_LINES = 12;

}  // namespace

void addMountains(Node& parent, double baseline, Color tint) {
    parent.add<Image>({.at = {stageCenter().x, baseline}, .anchor = BOTTOM_CENTER, .tint = tint}, "mountain")
        ->setWidth(stageRect().width);
}

// The top edge of the farthest strip. With 101 lines and a strip 10 high, it would lie 100 * 2 +
// 10 = 210 above the bottom of the screen.
double Landscape::horizonY() {
    return scaledHeight() - ((ROAD_LINES - 1) * LINE_SPACING + texture("highway").height());
}

void Landscape::build() {
    // Loaded before addRoad, which already takes a road and a cone texture from here.
    _roadTextures = {texture("highway"), texture("highway2")};
    _rockTextures = textures(ROCK_PICTURES);
    _coneTexture = texture("icon_construction");

    const Rect stage = stageRect();
    const Point horizon{stage.center().x, horizonY()};
    const double groundHeight = stage.height - horizon.y;
    add<Quad>(stage.size(), Corners::vertical({SKY_TOP_COLOR}, {SKY_BOTTOM_COLOR}));
    add<Image>({.at = {horizon.x, horizon.y * 0.45}, .anchor = CENTER}, "clouds");
    add<Quad>({.at = {0, horizon.y}}, Size{stage.width, groundHeight}, GROUND_COLOR);
    addRoad();
    addMountains(*this, horizon.y, MOUNTAIN_COLOR);
    add<Image>({.at = horizon, .anchor = CENTER}, "foggy")->setWidth(stage.width);

    _plantLayer = add<Node>();
    Ring kinds{textures("plant_")};
    while (_plants.size() < PLANT_OFFSETS.size()) {
        _plants.push_back(_plantLayer->add<Image>({.anchor = BOTTOM_CENTER}, kinds.next()));
    }
}

void Landscape::addRoad() {
    _roadLayer = add<Node>();
    for (int line = 0; line < ROAD_LINES; ++line) {
        const Point at{stageCenter().x, scaledHeight() - line * LINE_SPACING};
        const auto strip = _roadLayer->add<Image>({.at = at, .anchor = BOTTOM_CENTER}, _roadTextures.front());
        // Only the width shrinks with distance; horizonY counts on the strip's full height.
        strip->setScale(Road::scaleAt(line), 1);
        // Strips are made from near to far, so sending each to the back makes its child index
        // equal its order.
        strip->sendToBack();
        _lines.push_back(strip);
    }
    _truck = make<Clip>("truck_", Playback{.fps = TRUCK_FPS});
    _truck->place({.at = _lines[PLAYER_LINE]->position(), .anchor = BOTTOM_CENTER, .scale = TRUCK_SCALE});
    // Farther strips stay behind the truck, and nearer ones are drawn over it.
    _roadLayer->addChildAt(_truck, Patrol::PLAYER_ORDER);
    // Kept off the road layer until showObstacle has something to show.
    _obstacle = make<Image>(_coneTexture);
    _obstacle->setAnchor(BOTTOM_CENTER);
}

void Landscape::showRoad(const Road& road, int speed) {
    for (int line = 0; line < ROAD_LINES; ++line) {
        _lines[line]->setTexture(_roadTextures[road.line(line).striped ? 0 : 1]);
        _lines[line]->setX(stageCenter().x + road.line(line).shift);
    }
    movePlants(speed);
}

void Landscape::movePlants(int speed) {
    _travelled += speed;
    const int count = std::ssize(_plants);
    for (int i = 0; i < count; ++i) {
        // Plants are spread evenly over the lines and wrap round to the horizon after the nearest.
        // With 160 lines and 8 plants, they would stand 20 lines apart, and a travel of 40 would
        // bring each 10 lines nearer.
        const int order = (_travelled / TRAVEL_PER_LINE + i * ROAD_LINES / count) % ROAD_LINES;
        standOn(*_plants[i], ROAD_LINES - 1 - order, PLANT_OFFSETS[i]);
        // At order 0 a plant is invisible, which hides its jump back to the horizon; at order 3 it
        // has 3 / 12 = 0.25 of its strength.
        _plants[i]->setAlpha(std::min(1.0, order / PLANT_FADE_LINES));
    }
    // Nearer plants stand lower on the screen and must cover those behind; each wrap changes that
    // order.
    _plantLayer->sortChildren(&Node::y);
}

void Landscape::showObstacle(const std::optional<Patrol::Obstacle>& obstacle) {
    if (!obstacle) return _obstacle->removeFromParent();
    const auto& [item, order] = *obstacle;
    _obstacle->setTexture(item.rock ? _rockTextures.at(*item.rock) : _coneTexture);
    standOn(*_obstacle, ROAD_LINES - 1 - order, (item.lane - MIDDLE_LANE) * LANE_DISTANCE);
    _roadLayer->addChildAt(_obstacle, order);
}

void Landscape::showTruck(int lane) {
    _truck->setX(stageCenter().x + (lane - MIDDLE_LANE) * TRUCK_LANE_DISTANCE);
}

// The offset shrinks with the line's scale: 200 units at scale 0.5 puts the thing 100 from the
// middle of the strip, bend included.
void Landscape::standOn(Node& thing, int line, double offset) const {
    const double scale = Road::scaleAt(line);
    thing.place({.at = _lines.at(line)->position() + Point{offset * scale, 0}, .scale = scale});
}

}  // namespace velko::highwaypatrol
