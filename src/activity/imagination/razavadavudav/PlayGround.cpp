/*
 * Turns cells and frame counts into places on the screen and keeps the board's views in layers,
 * from the road tiles up to the result signs. Pieces that need depth sorting live both in
 * `_itemLayer` and in `_items`, and the two must change together. The speed has to be set before
 * cars are placed, because their distance along a tile is worked out from it.
 */
#include "PlayGround.h"

#include "activity/common/Areas.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::razavadavudav {
namespace {

constexpr double GROUND_VEIL = 0.2;
constexpr double SPOT_OPACITY = 0.1;
constexpr double SIGN_RISE = 200;
constexpr Seconds SIGN_TIME = 1s;
/// The lane along the columns lies this far towards -row of the row lane's middle, in tiles.
constexpr double COLUMN_LANE = 0.2;

}  // namespace

void PlayGround::build() {
    // The earth's diamonds lie in a staggered pattern, which repeats every tile's width and height.
    add<Image>({.touchable = false}, "isotile_earth")->tile(stageRect().size());
    add<Quad>({.alpha = GROUND_VEIL, .touchable = false}, stageRect().size(), WHITE);
    // The order of creation is the order of drawing: spots over tiles, pieces over spots, signs
    // over all of them.
    _tileLayer = add<Node>({.touchable = false});
    _spotLayer = add<Node>();
    _itemLayer = add<Node>();
    _signLayer = add<Node>({.touchable = false});
}

void PlayGround::setPixelSpeed(int speed) {
    _pixelSpeed = speed;
    _isoSpeed = _iso.projection().worldLength(speed);
    // Whole frames only, the fraction being dropped: 128 / 4 is 32, and 128 / 6 is 21. The speed
    // must not be zero.
    _maxCount = static_cast<int>(TILE.width) / speed;
}

void PlayGround::reset() {
    for (const auto& layer : {_tileLayer, _spotLayer, _itemLayer, _signLayer}) layer->removeChildren();
    // The list holds the pieces too; left filled, it would bring the old board's pieces into the
    // next sorting.
    _items.clear();
}

void PlayGround::addTile(const Ptr<RoadTile>& tile) {
    tile->setPosition(cornerOf(tile->cell()));
    _tileLayer->addChild(tile);
    if (!isSwitch(tile->road())) return;
    const auto spot = _spotLayer->add<Shape>({.at = cornerOf(tile->cell())});
    spot->fill(Path::ellipse({{}, TILE}), {.color = BLACK, .alpha = SPOT_OPACITY});
    // The cell is copied into the listener, so a tap needs nothing from the tile's view.
    spot->listen(TOUCH_ENDED, [this, cell = tile->cell()] { emit(SELECT_TILE, cell); });
}

// Adds without sorting. `Game::createWorld` sorts once after adding everything, and a new car
// finds its place in the order at the next `moveTrain`.
void PlayGround::addItem(const Ptr<IsoItem>& item, Point at) {
    item->setPosition(at);
    _itemLayer->addChild(item);
    _items.push_back(item);
}

void PlayGround::addStation(const Ptr<StationView>& station, Point offset) {
    addItem(station, cornerOf({station->footprint.col, station->footprint.row}) + offset);
    // A house at the end of a road by the screen's side is drawn in from that side, as far as it has to be.
    const Rect box = station->boundsIn(*this);
    // A box starting at x = -20 moves 20 to the right; one that ends 20 past the right side moves
    // 20 to the left.
    if (box.x < 0) {
        station->moveBy({-box.x, 0});
    } else if (box.right() > stageRect().width) {
        station->moveBy({stageRect().width - box.right(), 0});
    }
}

void PlayGround::addStuff(const Ptr<Stuff>& stuff, Point offset) {
    addItem(stuff, cornerOf({stuff->footprint.col, stuff->footprint.row}) + offset);
}

void PlayGround::addTrain(const Ptr<Train>& train, const Car& car) {
    // Rows grow towards -z in the world, hence the minus signs. A new car's counter is 0, so `run`
    // is 0 as well.
    const double s = _iso.tileSize();
    const double run = _isoSpeed * car.counter;
    addItem(train, _iso.projection().mapToScreen({.x = car.cell.col * s + car.speed.col * run,
                                                  .z = -car.cell.row * s - car.speed.row * run}));
}

// Along the columns a car starts at the tile's origin; along the rows it starts half a tile before
// it and keeps to the middle in x. When `run` is s / 2, a row car stands at (s / 2, 0) from the
// origin and a +col car at (s / 2, 0.2 s), so turning half-way across shifts it by just the lane's
// 0.2 of a tile.
void PlayGround::moveTrain(Train& train, const Car& car) {
    const double s = _iso.tileSize();
    const double run = _isoSpeed * car.counter;
    const Coordinate origin = _iso.worldOf(car.cell);
    Coordinate at;
    if (car.speed.col != 0) {
        at = {.x = origin.x + car.speed.col * run, .z = origin.z + COLUMN_LANE * s};
    } else if (car.speed.row > 0) {
        at = {.x = origin.x + s / 2, .z = origin.z - run + s / 2};
    } else {
        at = {.x = origin.x + s / 2, .z = origin.z + run - s / 2};
    }
    // Set before sorting, so that the car is ordered by the tile it is on now.
    train.footprint.col = car.cell.col;
    train.footprint.row = car.cell.row;
    train.face(car.speed);
    train.setPosition(_iso.projection().mapToScreen(at));
    sortItems();
}

// `Game` erases its own pointer to the train only after this call, which keeps the reference valid
// through both removals.
void PlayGround::removeTrain(Train& train) {
    std::erase_if(_items, [&](const Ptr<IsoItem>& item) { return item.get() == &train; });
    train.removeFromParent();
}

void PlayGround::showResult(Cell cell, bool isCorrect) {
    const auto sign = _signLayer->add<Image>({.at = cornerOf(cell), .anchor = CENTER},
                                             isCorrect ? "icon_correct" : "icon_wrong");
    sign->setTransient();
    // The sign rises because y grows downwards, and it disposes of itself at the end, so nobody
    // has to keep track of it.
    sign->tween(*sign, SIGN_TIME).by(Y, -SIGN_RISE).then([&sign = *sign] { sign.dispose(); });
}

}  // namespace velko::razavadavudav
