#pragma once

#include <numbers>

#include "bake/sound/Audio.h"

namespace velko::bake {

/// A two-pole state-variable filter. It stays stable when it is retuned between any two samples.
class Filter {
public:
    enum class Pass { low, band, high };

    /// The sharpness at which the response has no peak.
    static constexpr double FLAT = 1 / std::numbers::sqrt2;

    Filter(Pass pass, double hertz, double sharpness = FLAT);

    void tune(double hertz);
    float next(float sample);
    void apply(Samples& samples);

private:
    Pass _pass;
    double _damping;
    double _rate = 0;
    double _bandState = 0;
    double _lowState = 0;
};

}  // namespace velko::bake
