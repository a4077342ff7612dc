/*
 * Swings a skew to and fro at a random, steady rate.
 */
#include "PalmTree.h"

#include <cmath>

#include "engine/Engine.h"

namespace velko::rizidizador {

PalmTree::PalmTree()
    : Image("palm_tree"), _angularVelocity(MIN_VELOCITY + rng().uniform() * RANDOM_VELOCITY) {
    setAnchor(BOTTOM_CENTER);
    setTouchable(false);
}

void PalmTree::update() {
    _nextSkew += _angularVelocity;
    // Turns back after passing the limit, by at most one step.
    if (std::abs(_nextSkew) > MAX_ANGLE) _angularVelocity = -_angularVelocity;
}

}  // namespace velko::rizidizador
