/*
 * Builds and animates the cannon, fish, trees and clouds of the playground. For the last three,
 * `update` advances the motion and `move` then shows it, so a frame calls them in that order; only
 * a cloud's height is set in `update` itself. The cannon changes on request, by added angles and
 * by tweens.
 */
#include "Pieces.h"

#include <cmath>

#include "engine/Engine.h"

namespace velko::vavezovedovo {
namespace {

constexpr double BODY_OFFSET_Y = -60;
constexpr double FISH_SCALE = 0.75;
constexpr double FISH_FPS = 15;
constexpr double SWAY_LIMIT = 0.1;
constexpr double CLOUD_BOB = 6;
constexpr double CLOUD_BOB_RATE = 2;  ///< radians a second

}  // namespace

void Cannon::build() {
    add<Image>({.anchor = CENTER}, "island");
    _barrel = add<Image>({.at = {0, BARREL_OFFSET_Y}, .anchor = CENTER}, "cannon_barrel");
    _body = add<Image>({.at = {0, BODY_OFFSET_Y}, .anchor = CENTER}, "cannon_body");
}

void Cannon::rotate(double angle) {
    _angle += angle;
    _barrel->setRotation(_angle);
}

void Cannon::hide() {
    fade(0);
}

void Cannon::show() {
    fade(1);
}

void Cannon::fade(double alpha) {
    tween(*_barrel, ANIM_TIME).to(ALPHA, alpha);
    tween(*_body, ANIM_TIME).to(ALPHA, alpha);
}

void Fish::build() {
    Clip::build();
    setAnchor(CENTER);
    setScale(FISH_SCALE);
    setFps(FISH_FPS);
    setTouchable(false);
}

void Fish::init(double halfPeriod) {
    _leap.init(halfPeriod, scaledHeight());
    setRotation(_leap.rotation);
    setY(_leap.y);
}

void Fish::move() {
    _leap.move(scaledHeight());
    setRotation(_leap.rotation);
    setY(_leap.y);
}

Point Fish::tip() const {
    // Half the height drops its fraction: with a height of 101, the tip lies 50 above the centre
    // anchor.
    return {x(), y() - (static_cast<int>(height()) >> 1)};
}

void Tree::reset() {
    _nextSkew = 0;
    _angularVelocity = rng().uniform(0.001, 0.003) * (rng().chance(0.5) ? -1 : 1);
    move();
}

void Tree::update() {
    _nextSkew += _angularVelocity;
    // The step keeps its size, so the next one undoes the overshoot: 0.099 + 0.002 = 0.101 turns
    // it, then 0.099.
    if (std::abs(_nextSkew) > SWAY_LIMIT) _angularVelocity = -_angularVelocity;
}

Cloud::Cloud(Texture texture, double initialY) : Image(std::move(texture)), _initialY(initialY) {}

void Cloud::build() {
    setAnchor(CENTER);
    setTouchable(false);
    _nextX = rng().uniform() * stageRect().width;
    _speedX = rng().uniform(2, 5) * (rng().chance(0.5) ? -1 : 1);
    setPosition({_nextX, _initialY});
}

void Cloud::update(Seconds time) {
    _nextX += _speedX;
    // The anchor is the centre, so a cloud turns only when its near edge is half a width out of
    // sight.
    if (_nextX < -width() || _nextX > stageRect().width + width()) _speedX = -_speedX;
    setY(_initialY + CLOUD_BOB * std::sin(time.count() * CLOUD_BOB_RATE));
}

}  // namespace velko::vavezovedovo
