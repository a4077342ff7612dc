/*
 * Puts an item-mode Board on a ghost picture, scales it to fit the face, and bobs the body that
 * holds both.
 */
#include "Ghost.h"

#include "engine/Random.h"
#include "engine/motion/Timeline.h"

namespace velko::oneliner {
namespace {

constexpr double BOB_HEIGHT = 20;

}  // namespace

void Ghost::build() {
    _body = add<Node>();
    const auto picture = _body->add<Image>("ghost");
    const Size size = picture->texture().size();
    picture->setPosition({-size.width / 2, -size.height / 2});
    _face = picture->add<Board>(Board::Mode::item);
}

void Ghost::init(const Figure& figure) {
    _face->init(figure, _level);
    _face->setScale(1);
    const Rect bounds = _face->localBounds();
    // The smaller ratio fits both sides: bounds of 192 by 128 give 0.5 and 0.75, so 0.5 is used.
    const double scale = std::min(BOARD_SIZE / bounds.width, BOARD_SIZE / bounds.height);
    _face->setScale(scale);
    _face->setPosition(BOARD_CENTER - bounds.center() * scale);
}

void Ghost::swing(bool on) {
    _bobbing.cancel();
    _body->setY(0);
    if (!on) return;
    // From 1.5 to 2.5 seconds in tenths: a draw of 0.42 gives 2.0.
    const Seconds time(1.5 + std::ceil(10 * rng().uniform()) / 10);
    auto& bob = _bobbing.timeline();
    bob.add(*_body, time).by(Y, BOB_HEIGHT).ease(ease::elasticOut);
    bob.add(*_body, time).by(Y, -BOB_HEIGHT).ease(ease::elasticIn);
    bob.repeat();
}

}  // namespace velko::oneliner
