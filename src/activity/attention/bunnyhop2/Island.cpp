/*
 * Builds an island from its picture and lets one item at a time wobble on it until it is
 * concealed.
 */
#include "Island.h"

#include "engine/Random.h"

namespace velko::bunnyhop2 {

Island::Island() {
    add<Image>({.anchor = TOP_CENTER}, "island");
}

void Island::hold(std::string_view item) {
    _item = add<Image>({.anchor = CENTER}, item);
    // The anchor is the item's centre, so half its height upwards puts its foot on the origin.
    _item->setY(-_item->height() / 2);

    const Seconds quarter = 0.1s * rng().between(3, 5);
    const double angle = 0.01 * rng().between(11, 15);
    Timeline& wobble = _item->timeline().repeat();
    wobble.add(*_item, quarter).to(ROTATION, angle).ease(ease::cubicIn);
    wobble.add(*_item, quarter).to(ROTATION, 0).ease(ease::cubicOut);
    wobble.add(*_item, quarter).to(ROTATION, -angle).ease(ease::cubicOut);
    wobble.add(*_item, quarter).to(ROTATION, 0).ease(ease::cubicIn);
}

void Island::conceal() {
    // Clearing `_item` along with the disposal makes a second call do nothing.
    if (_item) std::exchange(_item, nullptr)->dispose();
}

}  // namespace velko::bunnyhop2
