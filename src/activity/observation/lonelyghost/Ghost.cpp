/*
 * Shows a picture centred on a fixed square tile and bobs the whole node. init needs the picture
 * that build adds.
 */
#include "Ghost.h"

#include "app/view/base/GameFolder.h"

namespace velko::lonelyghost {
namespace {

constexpr double SWING = 20;

}  // namespace

void Ghost::build() {
    add<Quad>({.alpha = 0}, Size{TILE_SIZE, TILE_SIZE});
    _picture = add<Image>({.touchable = false}, Texture{});
    setPivot({TILE_SIZE / 2, TILE_SIZE / 2});
}

void Ghost::init(const Texture& texture) {
    _picture->setTexture(texture);
    const Size size = _picture->bounds().size();
    _picture->setPosition(
        {std::floor((TILE_SIZE - size.width) / 2), std::floor((TILE_SIZE - size.height) / 2)});
}

void Ghost::swing(bool operation) {
    // Cancelling first keeps two bobs from adding up when swing is called again.
    _swing.cancel();
    if (!operation) return;
    // Rounded up to tenths: 0.42 gives 0.5, so 2 s each way.
    const Seconds time = 1.5s + std::ceil(rng().uniform() * 10) / 10 * 1s;
    Timeline& bob = timeline();
    bob.add(*this, time).by(Y, SWING).ease(ease::elasticOut);
    // Undoes the move above, so that repeating does not drift.
    bob.add(*this, time).by(Y, -SWING).ease(ease::elasticIn);
    bob.repeat();
    _swing = bob;
}

}  // namespace velko::lonelyghost
