#pragma once

#include <cmath>
#include <numbers>

namespace velko {

/// Maps the share of time that has passed to the share of the way, both from 0 to 1.
using Ease = double (*)(double);

namespace ease {

template <int Power>
constexpr double in(double t) {
    if constexpr (Power == 1) {
        return t;
    } else {
        return t * in<Power - 1>(t);
    }
}

template <int Power>
constexpr double out(double t) {
    return 1 - in<Power>(1 - t);
}

template <int Power>
constexpr double inOut(double t) {
    return t < 0.5 ? in<Power>(2 * t) / 2 : 1 - in<Power>(2 - 2 * t) / 2;
}

inline constexpr Ease linear = in<1>;
inline constexpr Ease quadIn = in<2>, quadOut = out<2>, quadInOut = inOut<2>;
inline constexpr Ease cubicIn = in<3>, cubicOut = out<3>, cubicInOut = inOut<3>;
inline constexpr Ease quartIn = in<4>, quartOut = out<4>, quartInOut = inOut<4>;
inline constexpr Ease quintIn = in<5>, quintOut = out<5>, quintInOut = inOut<5>;

/// Overshoots and settles as on a spring, for things that drop into place.
inline double elasticOut(double t) {
    constexpr double PERIOD = 0.3;
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2, -10 * t) * std::sin((t - PERIOD / 4) * 2 * std::numbers::pi / PERIOD) + 1;
}

/// The spring's swing the other way: it gathers itself about the start and then leaps to the end.
inline double elasticIn(double t) {
    return 1 - elasticOut(1 - t);
}

}  // namespace ease
}  // namespace velko
