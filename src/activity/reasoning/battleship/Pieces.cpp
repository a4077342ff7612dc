/*
 * Shows one side's sea and turns touches into ship moves. A drag moves only the picture; on
 * release the position is rounded to a cell and check either commits the berth to the Sea or,
 * after a pause, puts the picture back where the Sea still has it. Once start has run, touches are
 * off and resolve passes shots to the Sea. One index names the same ship in the "ship" textures,
 * in _ships and in the Sea's list, so the three must keep the same order.
 */
#include "Pieces.h"

#include <cmath>

#include "app/view/base/GameFolder.h"
#include "engine/display/Effects.h"
#include "engine/input/Touch.h"

namespace velko::battleship {
namespace {

constexpr Color BORDER_COLOR = 0x00FFFF;
constexpr Filter SELECTION_GLOW = Filter::glow(0xFFFF00, 10, 1, 3);
constexpr Seconds REFUSAL_TIME = 0.5s;

std::vector<Berth> sizesOfShips() {
    std::vector<Berth> sizes;
    for (const Texture& picture : textures("ship")) sizes.push_back(Ship::sizeOf(picture));
    return sizes;
}

/// To the nearest whole number, halves going up.
int nearest(double value) {
    // The floor matters left of and above the field: -0.7 gives floor(-0.2) = -1, which is outside
    // the sea, where a bare cast would give 0 and let the drop pass.
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

Berth Ship::sizeOf(const Texture& picture) {
    const Size size = picture.size();
    // Rounds up, so a picture 280 units wide takes 3 cells.
    return {.cols = static_cast<int>(std::ceil(size.width / TILE_SIZE)),
            .rows = static_cast<int>(std::ceil(size.height / TILE_SIZE))};
}

void Ship::build() {
    _image = add<Image>({.anchor = CENTER}, _picture);
}

void Ship::showAt(const Berth& berth) {
    _turned = berth.turned;
    _image->setRotation(_turned ? PI / 2 : 0);
    // The position is the centre of the covered cells, and cols and rows are already swapped for a
    // turned ship. Anchor column 2 with 3 columns gives 200 + 150 = 350.
    setPosition({berth.anchor.col * TILE_SIZE + berth.cols * TILE_SIZE / 2,
                 berth.anchor.row * TILE_SIZE + berth.rows * TILE_SIZE / 2});
}

Size Ship::extent() const {
    const Size size = _picture.size();
    return _turned ? Size{size.height, size.width} : size;
}

void Ship::setSelected(bool selected) {
    _image->setFilter(selected ? std::optional<Filter>(SELECTION_GLOW) : std::nullopt);
}

BattleField::BattleField(bool isNPC) : _isNPC(isNPC), _sea(placeAtRandom(sizesOfShips(), rng())) {}

void BattleField::build() {
    addWater();
    _shipLayer = add<Node>({.touchable = !_isNPC});
    const std::vector<Texture> pictures = textures("ship");
    for (int index = 0; index < std::ssize(pictures); ++index) {
        const auto ship = _shipLayer->add<Ship>({.visible = !_isNPC}, pictures[index]);
        ship->showAt(_sea.ships()[index]);
        _ships.push_back(ship);
        if (!_isNPC) listenToShip(index);
    }
    // Added after the ship layer so that markers lie over the ships, and untouchable so that they
    // don't catch touches meant for what is below.
    _markers = add<Node>({.touchable = false});
}

void BattleField::addWater() {
    // It also takes the shots at the computer's field.
    add<Quad>(Size{FIELD_SIZE, FIELD_SIZE}, BORDER_COLOR);
    const Texture water = texture("water_tile");
    // A whole-number factor: a 32-unit picture is scaled by 3 to 96 units, and the 4 left over in
    // each cell let the coloured quad show through as grid lines.
    const double scale = std::floor(TILE_SIZE / water.size().width);
    const auto tiles = add<Node>({.touchable = false});
    for (const Cell cell : Grid<Tile>(COLS, ROWS).cells()) {
        tiles->add<Image>({.at = centerOf(cell), .anchor = CENTER, .scale = scale}, water);
    }
}

void BattleField::listenToShip(int index) {
    Ship& ship = *_ships[index];
    ship.listen(TOUCH_BEGAN, [this, index](const Touch& touch) {
        select(index);
        _startPosition = touch.in(*this);
    });
    ship.listen(TOUCH_MOVED, [this, &ship](const Touch& touch) {
        const Point position = touch.in(*this);
        ship.moveBy(position - _startPosition);
        // The start follows the finger, so each move adds only the latest step; with a fixed start
        // the earlier steps would be added again.
        _startPosition = position;
    });
    ship.listen(TOUCH_ENDED, [this, index] { dropShip(index); });
    // A cancelled touch ends like a drop, otherwise the ship would be left lying between cells.
    ship.listen(TOUCH_CANCELLED, [this, index] { dropShip(index); });
}

void BattleField::select(int index) {
    if (_currShip && *_currShip != index) _ships[*_currShip]->setSelected(false);
    _currShip = index;
    _ships[index]->setSelected(true);
    // This changes only the drawing order in the layer; _ships keeps its order, so indices stay
    // valid.
    _ships[index]->bringToFront();
}

void BattleField::dropShip(int index) {
    const Ship& ship = *_ships[index];
    const Size extent = ship.extent();
    // Goes from the centre back to the top-left corner: a 300-unit ship at x 370 gives (370 - 150)
    // / 100 = 2.2, so column 2. A picture narrower than its cells still finds its own column,
    // since sizeOf leaves less than one cell spare and half of that is under 0.5.
    const Cell anchor{nearest((ship.x() - extent.width / 2) / TILE_SIZE),
                      nearest((ship.y() - extent.height / 2) / TILE_SIZE)};
    check(index, _sea.ships()[index].at(anchor));
}

void BattleField::rotateShip() {
    if (!_currShip) return playSound(SOUND_BEEP);
    const int index = *_currShip;
    const Berth turned = _sea.ships()[index].turn();
    // Shown before the check, so that a refused turn is seen for a moment before it is undone.
    _ships[index]->showAt(turned);
    check(index, turned);
}

void BattleField::check(int index, const Berth& berth) {
    _isBusy = true;
    if (_sea.canBerth(index, berth)) {
        playSound(SOUND_SELECT);
        _sea.berth(index, berth);
        _ships[index]->showAt(berth);
        _isBusy = false;
        return;
    }
    // The ships wait with the refused one, so that no other can take its old place meanwhile.
    _shipLayer->setTouchable(false);
    after(REFUSAL_TIME, [this, index] {
        playSound(SOUND_BEEP);
        // The Sea was not changed by the refusal, so its berth is still the last good one, with
        // position and turn.
        _ships[index]->showAt(_sea.ships()[index]);
        // If start ran during the wait, the layer must stay locked.
        _shipLayer->setTouchable(!_sea.hasStarted());
        _isBusy = false;
    });
}

void BattleField::start() {
    _sea.start();
    if (_currShip) _ships[*_currShip]->setSelected(false);
    _currShip.reset();
    _shipLayer->setTouchable(false);
}

bool BattleField::resolve(Cell cell) {
    const bool hit = _sea.shoot(cell);
    if (!hit) return false;
    // Asked after the shot, since the last hit is what sinks the ship. The player's ships are
    // visible from the beginning and so skip the sound and the reveal.
    if (const auto sunk = _sea.sunkAt(cell); sunk && !_ships[*sunk]->visible()) {
        playSound(SOUND_CORRECT);
        _ships[*sunk]->setVisible(true);
    }
    return true;
}

void BattleField::show(Cell cell, const Ptr<Node>& marker) {
    _markers->addChild(marker);
    marker->setAnchor(CENTER);
    marker->setPosition(centerOf(cell));
}

}  // namespace velko::battleship
