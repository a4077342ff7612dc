/*
 * Computes a decaying cosine swing around 1, from 0 at t = 0.
 */
#include "engine/motion/Ease.h"

#include "engine/Geometry.h"

namespace velko::ease {

double elasticOut(double t) {
    constexpr double PERIOD = 0.3;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * PI * t / PERIOD);
}

}  // namespace velko::ease
