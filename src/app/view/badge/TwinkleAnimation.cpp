/*
 * Carries a clip round the node's origin by advancing one angle a fixed step each frame, so its
 * pace follows the frame rate.
 */
#include "app/view/badge/TwinkleAnimation.h"

#include "engine/display/Clip.h"

namespace velko {
namespace {

constexpr double RADIUS = 160;
constexpr double ANGLE_INC = 0.2;  ///< radians a frame

}  // namespace

void TwinkleAnimation::build() {
    Node& sparkle = *add<Clip>({.anchor = CENTER}, "twinkle_");
    eachFrame([this, &sparkle] {
        sparkle.setPosition(Point::polar(RADIUS, _angle));
        _angle += ANGLE_INC;
    });
}

}  // namespace velko
