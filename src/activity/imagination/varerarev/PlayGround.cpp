/*
 * Mirrors a Field in pictures and passes the player's drags on to it. The field decides and the
 * pictures follow: each frame steps the field, copies the hero's position and plays out the one
 * Moment that comes back, and a tube's picture moves only after the field has accepted the shift.
 * Tubes, springs and stars are kept in the level's order, so that an index means the same piece on
 * both sides. A board must be set up by init() before frames or drags have a field to work on.
 */
#include "PlayGround.h"

#include <cmath>

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::varerarev {
namespace {

constexpr double GONE_SCALE = 0.1;
constexpr Color RIM_SHADOW = 0x1F4D1F;
constexpr Color RIM_WOOD = 0xB7834F;
constexpr Color RIM_LIGHT = 0xE0B47C;
constexpr Color RIM_DARK = 0x8A5A34;

/// The sandbox's wooden rim round the sand, with its shadow on the grass.
void addRim(Node& ground, const Rect& sand) {
    const double rim = PlayGround::RIM;
    const Rect outer{sand.x - rim, sand.y - rim, sand.width + 2 * rim, sand.height + 2 * rim};
    auto& shape = *ground.add<Shape>({.touchable = false});
    // Painted from back to front. The wood is 8 shorter than the dark shape under it, which leaves
    // a dark lower edge, and the last fill stands out 4 round the sand as an inner border.
    shape
        .fill(Path::rect({outer.x + 6, outer.y + 14, outer.width, outer.height}, rim),
              {.color = RIM_SHADOW, .alpha = 0.3})
        .fill(Path::rect(outer, rim), {.color = RIM_DARK})
        .fill(Path::rect({outer.x, outer.y, outer.width, outer.height - 8}, rim), {.color = RIM_WOOD})
        .stroke(Path::rect({outer.x + 8, outer.y + 8, outer.width - 16, outer.height - 24}, rim - 8),
                {.color = RIM_LIGHT, .width = 4, .alpha = 0.7})
        .fill(Path::rect({sand.x - 4, sand.y - 4, sand.width + 8, sand.height + 8}, 6), {.color = RIM_DARK});
}

Point cornerOf(Cell cell) {
    return {cell.col * TILE_SIZE * 1.0, cell.row * TILE_SIZE * 1.0};
}

/// The middle of a side of a cell.
Point sideMiddle(Cell cell, Side side) {
    return PlayGround::centerOf(cell) + unitVector(toDirection(side)) * (TILE_SIZE / 2.0);
}

/// Whole cells, halves rounded up, from units cut towards zero.
int cellsIn(double units) {
    // With cells of 128, 63.9 gives 0 and 64 gives 1, but -64 still gives 0 and only -65 gives -1.
    return static_cast<int>(std::floor(std::trunc(units) / TILE_SIZE + 0.5));
}

}  // namespace

void PlayGround::build() {
    // The tube mouths lie in a layer of their own beneath the items, so the hero and the tubes
    // cover them. The hero is made once and joins the items in init(), as each run's end takes it
    // off.
    _ground = add<Node>({.touchable = false});
    _backs = add<Node>({.touchable = false});
    _items = add<Node>();
    _hero = make<Hero>();
}

void PlayGround::init(const Level& level) {
    // Goes first, because the follow-ups of the last run's tweens take the hero off the board and
    // bubble LEVEL_COMPLETE.
    _run.cancel();
    _currTube.reset();
    _hero->killTweens();
    _hero->place({.scale = 1, .rotation = 0, .alpha = 1});
    // Replaces the former Field, so a reference got through field() does not outlast this call.
    _field.emplace(level, _hero->reach());

    _ground->removeChildren();
    const Rect sand{0, 0, level.cols * TILE_SIZE * 1.0, level.rows * TILE_SIZE * 1.0};
    addRim(*_ground, sand);
    _ground->add<Image>("tile_ground")->tile(sand.size());
    _backs->removeChildren();
    _items->removeChildren();

    // The order of adding is the order of drawing: the exit lies under the hero, while tubes come
    // later and hide it as it runs through them.
    _items->add<Image>({.at = cornerOf(level.exit), .touchable = false}, "tile_exit2");
    _items->addChild(_hero);
    _hero->setPosition(_field->hero().position);
    _hero->change(level.heading);
    for (const Cell cell : level.blocks)
        _items->add<Image>({.at = cornerOf(cell), .touchable = false}, "block");

    // Stars are used again from board to board. A taken one was left shrunk, hence the reset
    // before it enters the pool; going from three stars to five makes just two new ones.
    for (const auto& star : _stars) {
        star->killTweens();
        star->setScale(1);
        star->setRotation(0);
        _starPool.push_back(star);
    }
    _stars.clear();
    for (const Cell cell : level.stars) {
        Ptr<Star> star;
        if (_starPool.empty()) {
            star = make<Star>();
        } else {
            star = _starPool.back();
            _starPool.pop_back();
        }
        star->place({.at = centerOf(cell), .touchable = false});
        _items->addChild(star);
        _stars.push_back(star);
    }

    _tubes.clear();
    _tubeBacks.clear();
    // Needs the new field, from which placeTube() reads each tube's place.
    for (int i = 0; i < std::ssize(level.tubes); ++i) addTube(i, level.tubes[i]);

    _springs.clear();
    for (const SpringPlace& place : level.springs) {
        Ptr<Spring> spring = _items->add<Spring>({.at = centerOf(place.cell), .touchable = false});
        spring->init(place.throws);
        _springs.push_back(spring);
    }
    // Both stay null on a level without a key; move() uses them only at Moment::What::key.
    _lock = _key = nullptr;
    if (level.key) {
        _lock =
            _items->add<Image>({.at = centerOf(level.exit), .anchor = CENTER, .touchable = false}, "locked");
        _key = _items->add<Image>({.at = centerOf(*level.key), .anchor = CENTER, .touchable = false}, "key");
        _key->setFilter(Filter::dropShadow());
    }
}

// The index must equal the number of tubes added so far, since the new entries go to the end of
// both lists and the listeners find them by it.
void PlayGround::addTube(int index, const TubePlace& place) {
    Tube& tube = *_tubes.emplace_back(_items->add<Tube>(place.type));
    auto& backs = _tubeBacks.emplace_back();
    for (auto& back : backs) back = _backs->add<Image>({.anchor = CENTER_LEFT}, "tube_back");
    placeTube(index);

    tube.listen(TOUCH_BEGAN, [this, index](const Touch& touch) {
        if (!_field->pick(index)) {
            // A refused tube beeps while the run goes on; after its end a touch stays silent.
            if (!_field->isOver()) playSound(SOUND_BEEP);
            return;
        }
        playSound(SOUND_SELECT);
        _currTube = index;
        // Measured in this node's space, so a drag counts in field units however the board is
        // scaled.
        _startPosition = touch.in(*this);
        _tubes[index]->bringToFront();
    });
    tube.listen(TOUCH_MOVED, [this, index](const Touch& touch) {
        if (_currTube != index) return;
        const Point offset = touch.in(*this) - _startPosition;
        const Cell cells{cellsIn(offset.x), cellsIn(offset.y)};
        if (cells == Cell{}) return;
        // The drag ends at its first whole cell, whether or not the tube fits there: an offset of
        // (70, 10) asks for one column to the right, and going further takes a new touch. The
        // field puts the tube down in either case, so the end of the touch must not release it
        // again. After a refusal the picture is still where it belongs.
        _currTube.reset();
        if (_field->shift(index, cells)) placeTube(index);
    });
    for (const auto* end : {&TOUCH_ENDED, &TOUCH_CANCELLED}) {
        tube.listen(*end, [this, index] {
            if (_currTube != index) return;
            _currTube.reset();
            // Without this a tube that was touched but not dragged far enough would stay held,
            // with its cells counted as ground.
            _field->release(index);
        });
    }
}

// Each open end shows the mouth of the tube on the ground, pointing into its end cell.
void PlayGround::placeTube(int index) {
    const TubePlace& place = _field->tubes().at(index);
    const TubeShape& shape = tubeShape(place.type);
    _tubes[index]->setPosition(cornerOf(place.cell));
    const std::array ends{place.cell + shape.cells.front(), place.cell + shape.cells.back()};
    for (int end = 0; end < 2; ++end) {
        const Side open = shape.openSides[end];
        // The picture hangs by the middle of its left edge and points right when not turned. An
        // end open upwards has Side 0 and turns by 90 degrees, so it points down from the cell's
        // upper side; one open to the right turns by 180.
        _tubeBacks[index][end]->place(
            {.at = sideMiddle(ends[end], open), .rotation = static_cast<int>(open) * PI / 2 + PI / 2});
    }
}

void PlayGround::move() {
    if (!_field || _field->isOver()) return;
    const Moment moment = _field->step();
    // Set before the moment is handled, because endRun() starts its tweens from this position.
    _hero->setPosition(_field->hero().position);
    switch (moment.what) {
        case Moment::What::moved: break;
        case Moment::What::turned: _hero->change(_field->hero().heading); break;
        case Moment::What::bounced:
            _springs.at(moment.index)->bounce();
            _hero->change(_field->hero().heading);
            break;
        case Moment::What::star: takeStar(moment.index); break;
        case Moment::What::key:
            _key->removeFromParent();
            _lock->removeFromParent();
            break;
        case Moment::What::success: endRun(true); break;
        case Moment::What::fail: endRun(false); break;
    }
}

void PlayGround::takeStar(int index) {
    playSound(SOUND_SHUFFLE);
    Star& star = *_stars.at(index);
    // The star leaves the items but stays in _stars, which keeps the later indexes right and the
    // captured reference valid until the next init().
    _run.tween(star, MOVE_TIME).scaleTo(GONE_SCALE).by(ROTATION, 2 * PI).then([&star] {
        star.removeFromParent();
    });
    bubble(UPDATE_SCORE, {SUCCESS});
}

void PlayGround::endRun(bool success) {
    setTouchable(false);
    _hero->bringToFront();
    const Seconds time = 2 * MOVE_TIME;
    // Hands back the tween so that the caller can chain what follows it.
    const auto vanish = [this, time](Point to) {
        return &_run.tween(*_hero, time).moveTo(to).scaleTo(GONE_SCALE).to(ALPHA, 0).by(ROTATION, 2 * PI);
    };
    const auto finish = [this, success] {
        _hero->removeFromParent();
        // Undoes the shrinking and fading, so that the hero is whole when it is next shown.
        _hero->place({.scale = 1, .rotation = 0, .alpha = 1});
        bubble(LEVEL_COMPLETE, {resultOf(success)});
    };
    const Point here = _hero->position();
    if (success) {
        const Point exit = centerOf(_field->level().exit);
        // The hero first walks to the middle of the exit and then vanishes there, 0.4 s each. The
        // lambdas are captured by value, as endRun() has returned by the time they run.
        _run.tween(*_hero, time).moveTo(exit).then([vanish, exit, finish] { vanish(exit)->then(finish); });
    } else {
        // A failed hero vanishes while it moves one cell on: heading right from (320, 192) it ends
        // at (448, 192).
        vanish(here + unitVector(toDirection(_field->hero().heading)) * TILE_SIZE)->then(finish);
    }
}

}  // namespace velko::varerarev
