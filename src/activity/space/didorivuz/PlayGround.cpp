/*
 * Draws patterns on saucers and carries three of them round an orbit until one is picked. make()
 * deals the patterns and starts the motion, the frame handler advances it while _isPlaying holds,
 * and releasing a touch on a saucer ends it and emits the pick. Orbit angles outlast a set, so the
 * next one goes on from where the last stopped.
 */
#include "PlayGround.h"

#include <cmath>
#include <numbers>

#include "engine/input/Touch.h"

namespace velko::didorivuz {
namespace {

constexpr double ORBIT_STEP = 0.01;
constexpr double SPIN_STEP = 0.015;
constexpr double PRESSED_SCALE = 0.85;
constexpr double SMALL_SHAPES = 2.0 / 3;
constexpr int NO_SATELLITES = 3;

}  // namespace

void Saucer::build() {
    add<Image>({.anchor = CENTER}, _isSatellite ? "plate_satellite" : "plate_center");
    _layer = add<Node>({.touchable = false});
}

void Saucer::drawPattern(const Pattern& pattern, int cols) {
    const int cell = static_cast<int>(SEAT_WIDTH / cols);
    _layer->removeChildren();
    // The invisible square gives the layer the bounds of the whole seat. Without it the pivot
    // below would follow the items, and an uneven pattern would sit off the plate's middle.
    _layer->add<Quad>({.alpha = 0}, Size{SEAT_WIDTH, SEAT_WIDTH});
    for (const Item& item : pattern) {
        // Each item shows its colour, so that a swapped colour shows too.
        const auto shape = _layer->add<Image>({.tint = item.color}, item.shape);
        if (cols == 3) shape->setScale(SMALL_SHAPES);
        // The size is read after scaling. With 3 columns a cell is 40 wide, so a shape 30 wide
        // starts 5 in from the cell's edge.
        const int width = static_cast<int>(shape->width());
        const int height = static_cast<int>(shape->height());
        shape->setPosition({static_cast<double>(item.cell.col * cell + ((cell - width) >> 1)),
                            static_cast<double>(item.cell.row * cell + ((cell - height) >> 1))});
    }
    _layer->setPivot(_layer->localBounds().center());
    _layer->setPosition({});
}

void PlayGround::build() {
    add<Image>({.anchor = CENTER, .touchable = false}, "orbit");
    _centre = add<Saucer>({.touchable = false}, false);
    for (int i = 0; i < NO_SATELLITES; ++i) {
        const auto saucer = add<Saucer>();
        saucer->angle = i * 2 * std::numbers::pi / NO_SATELLITES;
        placeOnOrbit(*saucer);
        Saucer& picked = *saucer;
        saucer->listen(TOUCH_BEGAN, [&picked] { picked.setScale(PRESSED_SCALE); });
        saucer->listen(TOUCH_ENDED, [this, &picked] {
            picked.setScale(1);
            // The flag drops before the event goes out, because a listener may deal again through
            // make(), which raises it. Clearing it afterwards would freeze the new set.
            _isPlaying = false;
            emit(LEVEL_END, {picked.isCorrect, &picked});
        });
        _saucers.push_back(saucer);
    }
    eachFrame([this] { onEnterFrame(); });
}

void PlayGround::placeOnOrbit(Saucer& saucer) {
    // Only the position loses its fraction, 190.5 becoming 190; the angle stays exact, so no error
    // builds up.
    saucer.setPosition(
        {std::trunc(MAX_RADIUS * std::cos(saucer.angle)), std::trunc(MAX_RADIUS * std::sin(saucer.angle))});
}

void PlayGround::make(const Problems& problems, const LevelData& level) {
    _isRotation = level.spinning;
    _centre->drawPattern(problems.answer, level.cols);
    std::vector<Saucer*> order;
    for (const Ptr<Saucer>& saucer : _saucers) order.push_back(saucer.get());
    rng().shuffle(order);
    const std::array<const Pattern*, NO_SATELLITES> patterns{&problems.answer, &problems.swapped,
                                                             &problems.moved};
    // The saucers are shuffled, not the patterns, so index 0 is the answer wherever it lands.
    for (int i = 0; i < NO_SATELLITES; ++i) {
        order[i]->drawPattern(*patterns[i], level.cols);
        order[i]->isCorrect = i == 0;
        order[i]->setRotation(0);
    }
    _isPlaying = true;
}

void PlayGround::onEnterFrame() {
    if (!_isPlaying) return;
    for (const Ptr<Saucer>& saucer : _saucers) {
        saucer->angle += ORBIT_STEP;
        placeOnOrbit(*saucer);
        if (_isRotation) saucer->setRotation(saucer->rotation() + SPIN_STEP);
    }
}

}  // namespace velko::didorivuz
