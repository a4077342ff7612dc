/*
 * Turns by a fixed angle per frame, a full circle in about 63 frames.
 */
#include "engine/ui/Spinner.h"

namespace velko {

void Spinner::build() {
    constexpr double RADIANS_PER_FRAME = 0.1;
    setAnchor(CENTER);
    setTouchable(false);
    eachFrame([this] { setRotation(rotation() + RADIANS_PER_FRAME); });
}

}  // namespace velko
