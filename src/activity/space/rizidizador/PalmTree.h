#pragma once

#include "engine/display/Image.h"

namespace velko::rizidizador {

/// A palm that sways to and fro from its foot, by about 0.05 radians either way.
class PalmTree : public Image {
public:
    static constexpr double MAX_ANGLE = 0.05;
    /// Radians a frame.
    static constexpr double MIN_VELOCITY = 0.001;
    static constexpr double RANDOM_VELOCITY = 0.002;

    PalmTree();

    /// One frame's sway; `move` shows it.
    void update();
    void move() { setSkewX(_nextSkew); }

private:
    double _nextSkew = 0;
    double _angularVelocity;
};

}  // namespace velko::rizidizador
