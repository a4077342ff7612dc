#include "PlayGround.h"

#include <cmath>

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::verurire {

Point flowerSpot(Cell cell, int type) {
    return Point{static_cast<double>(cell.col * TILE_SIZE), static_cast<double>(cell.row * TILE_SIZE)} +
           OFFSETS.at(type);
}

Cell PlayGround::cellAt(Point at) {
    return {static_cast<int>(std::floor(at.x / TILE_SIZE)), static_cast<int>(std::floor(at.y / TILE_SIZE))};
}

Point PlayGround::stageCenter(Cell cell) const {
    return toStage({(cell.col + 0.5) * TILE_SIZE, (cell.row + 0.5) * TILE_SIZE});
}

void PlayGround::build() {
    _flowerTextures = textures("flower_");
    _tiles = add<Node>();
    _flowers = add<Node>();
    listen(TOUCH_BEGAN, [this](const Touch& touch) { onTouch(touch.in(*this), true); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onTouch(touch.in(*this), false); });
    listen(TOUCH_ENDED, [this](const Touch& /*touch*/) { onTouchEnded(); });
    // A touch cut off by the end of the play leaves the trail as it stands.
    listen(TOUCH_CANCELLED, [this](const Touch& /*touch*/) { _board.touchEnded(); });
}

void PlayGround::init(const Board& board) {
    _board = board;
    _tiles->removeChildren();
    _flowers->removeChildren();
    _images = Grid<Ptr<Image>>(board.cols(), board.rows());
    for (const Cell cell : _images.cells()) {
        if (board.at(cell) == VACANT_TILE) continue;
        _tiles->add<Image>(
            {.at = {static_cast<double>(cell.col * TILE_SIZE), static_cast<double>(cell.row * TILE_SIZE)}},
            "tile_ground");
    }
    for (const Flower& flower : board.ends()) {
        _images[flower.cell] = addFlower(flower.cell, flower.type, UNCONNECTED_ALPHA);
    }
    sortFlowersByDepth();
}

void PlayGround::fitBelowDashboard() {
    // A unit's margin keeps a board that fills the height off the dashboard's boxes and the bottom edge,
    // which the rounding of its scale would otherwise cross by a hair.
    const Rect area = belowDashboard().inflated(-1);
    const Rect reach = extent();
    setScale(std::min(1.0, area.height / reach.height));
    setPivot(reach.center());
    setPosition(area.center());
}

// A trail that runs along the top row brings flowers there that may stand taller than the pair that began it:
// the board keeps room for any flower on any of its tiles.
Rect PlayGround::extent() const {
    const Rect tiles = _tiles->bounds();
    Rect reach = tiles;
    for (std::size_t type = 0; type < _flowerTextures.size(); ++type) {
        const Size size = _flowerTextures[type].size();
        const Rect flower{OFFSETS.at(type) - Point{size.width / 2, size.height / 2}, size};
        reach = reach.united(flower.translated(tiles.origin()))
                    .united(flower.translated(tiles.at(BOTTOM_RIGHT) - Point{TILE_SIZE, TILE_SIZE}));
    }
    return reach;
}

Ptr<Image> PlayGround::addFlower(Cell cell, int type, double alpha) {
    return _flowers->add<Image>({.at = flowerSpot(cell, type), .anchor = CENTER, .alpha = alpha},
                                _flowerTextures.at(type));
}

void PlayGround::onTouch(Point at, bool began) {
    const Cell cell = cellAt(at);
    const Step step = began ? _board.touchBegan(cell) : _board.touchMoved(cell);
    switch (step) {
        case Step::none:
        case Step::shortened: break;
        case Step::selected: playSound(SOUND_SELECT); break;
        case Step::wrong: playSound(SOUND_WRONG); break;
        case Step::joined: playSound(SOUND_CORRECT); break;
    }
    if (step != Step::none) show();
}

void PlayGround::onTouchEnded() {
    if (!_board.touchEnded()) return;
    playSound(SOUND_SUCCESS);
    setTouchable(false);
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

// Brings the images in line with the board: a pipe image for each pipe cell, none elsewhere, and each flower
// clear once its pair is joined.
void PlayGround::show() {
    bool laid = false;
    for (const Cell cell : _images.cells()) {
        const int value = _board.at(cell);
        Ptr<Image>& image = _images[cell];
        if (value >= PIPE && !image) {
            image = addFlower(cell, value - PIPE, 1);
            laid = true;
        } else if (value < 0 && image) {
            image->removeFromParent();
            image.reset();
        }
    }
    for (const Flower& flower : _board.ends()) {
        _images[flower.cell]->setAlpha(flower.connected ? 1 : UNCONNECTED_ALPHA);
    }
    if (laid) sortFlowersByDepth();
}

// Lower rows stand in front of upper ones, and within a row, the right in front of the left.
void PlayGround::sortFlowersByDepth() {
    for (const Cell cell : _images.cells()) {
        if (_images[cell]) _images[cell]->bringToFront();
    }
}

}  // namespace velko::verurire
