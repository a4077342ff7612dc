/*
 * Stands an owl's picture on the node's origin by its bottom centre, so that turning the node
 * rocks the owl on its feet. show starts an endless timeline and keeps it in _rock, through which
 * hide stops it.
 */
#include "Owl.h"

#include <numbers>

#include "engine/Random.h"

namespace velko::findthepug {
namespace {

constexpr Seconds ROCK_STEP = 0.4s;
constexpr double ROCK_ANGLE = std::numbers::pi / 24;
constexpr double ROCK_SPREAD = 0.02;
/// How far below the top of its picture the head can be touched.
constexpr double HEAD_DEPTH = 24;

}  // namespace

void Owl::build() {
    _image = add<Image>({.anchor = BOTTOM_CENTER}, _texture);
    setColorMode(ColorMode::grey());
}

void Owl::show() {
    _shown = true;
    setColorMode({});
    // Without this, a second show would leave two timelines turning one owl.
    _rock.cancel();
    // At least 7.5 degrees, with a little chance in size and first side, so that owls do not rock
    // alike.
    const double angle = (ROCK_ANGLE + rng().uniform() * ROCK_SPREAD) * (rng().chance(0.5) ? -1 : 1);
    Timeline& rock = timeline();
    rock.add(*this, ROCK_STEP).to(ROTATION, -angle).ease(ease::cubicOut);
    rock.add(*this, ROCK_STEP).to(ROTATION, 0).ease(ease::cubicIn);
    rock.add(*this, ROCK_STEP).to(ROTATION, angle).ease(ease::cubicOut);
    rock.add(*this, ROCK_STEP).to(ROTATION, 0).ease(ease::cubicIn);
    rock.repeat();
    _rock = rock;
}

void Owl::hide() {
    _rock.cancel();
}

Point Owl::headOnStage() const {
    // The feet are at 0 and the picture rises into negative y: at a height of 100 the point is at
    // -76.
    return toStage({0, HEAD_DEPTH - _texture.height()});
}

}  // namespace velko::findthepug
