/*
 * Ages one flower by a frame counter and resizes its picture about the node's origin.
 */
#include "Circle.h"

#include "app/view/base/GameFolder.h"

namespace velko::fastclick {

void Circle::build() {
    _flower = add<Image>(sharedByActivity<FlowerTextures>().pictures.next());
    reset();
}

void Circle::reset() {
    _counter = TOTAL_COUNT;
    _radius = MIN_RAD;
    redraw();
}

void Circle::update() {
    if (_counter == 0) return;
    --_counter;
    // Tests the counter already lowered: 55 steps up take 16 to 126, then 57 down end at 12.
    _radius += _counter > (TOTAL_COUNT >> 1) ? INCREMENT : -INCREMENT;
    redraw();
}

void Circle::redraw() {
    const double side = 2.0 * _radius;
    _flower->setSize({side, side});
    _flower->setPosition({-_radius, -_radius});
}

}  // namespace velko::fastclick
