/*
 * Runs samples one by one through two linked integrators, whose states carry over from call to
 * call, so each channel needs a Filter of its own.
 */
#include "bake/sound/Filter.h"

#include <algorithm>
#include <cmath>

namespace velko::bake {
namespace {

// This is 19845 Hz. The tangent in `tune` grows without bound towards half the sample rate.
constexpr double HIGHEST_HERTZ = 0.45 * SAMPLE_RATE;

}  // namespace

Filter::Filter(Pass pass, double hertz, double sharpness) : _pass(pass), _damping(1 / sharpness) {
    tune(hertz);
}

void Filter::tune(double hertz) {
    _rate = std::tan(std::numbers::pi * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
}

float Filter::next(float sample) {
    // Solved for the high output first, since the band and low outputs of the same sample follow
    // from it.
    const double high =
        (sample - (_damping + _rate) * _bandState - _lowState) / (1 + _rate * (_damping + _rate));
    const double band = _rate * high + _bandState;
    const double low = _rate * band + _lowState;
    _bandState = _rate * high + band;
    _lowState = _rate * band + low;
    return static_cast<float>(_pass == Pass::low ? low : _pass == Pass::band ? band : high);
}

void Filter::apply(Samples& samples) {
    for (float& sample : samples) sample = next(sample);
}

}  // namespace velko::bake
