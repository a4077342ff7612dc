/*
 * Keeps two pictures of a connector in one tint and shows one of them at a time.
 */
#include "Tube.h"

#include <numbers>

namespace velko::rirezevuro {

void Tube::build() {
    const Color tint = COLORS.at(_type);
    _closed = add<Image>({.anchor = CENTER, .tint = tint}, "tube_outlet");
    _open = add<Image>({.anchor = CENTER, .tint = tint, .visible = false}, "tube_outlet_open");
}

void Tube::open(Facing facing) {
    // Facing counts quarter turns from right, so `down` is 1 and turns the picture by pi / 2.
    _open->setRotation(static_cast<int>(facing) * std::numbers::pi / 2);
    _open->setVisible(true);
    _closed->setVisible(false);
}

void Tube::close() {
    _open->setVisible(false);
    _closed->setVisible(true);
}

}  // namespace velko::rirezevuro
