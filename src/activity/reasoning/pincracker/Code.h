#pragma once

#include <array>

#include "engine/Random.h"

namespace velko::pincracker {

inline constexpr int NO_DIGITS = 4;

/// How a typed digit stands to the code.
enum class Judgement { absent, correct, present };

/// The code of a safe: four different digits.
class Code {
public:
    /// The first four of the ten digits shuffled, so none stands at its own position.
    explicit Code(Random& random);
    explicit Code(std::array<int, NO_DIGITS> digits) : _digits(digits) {}

    const std::array<int, NO_DIGITS>& digits() const { return _digits; }
    /// Judges a digit typed at a position by itself.
    Judgement judge(int digit, int position) const;

private:
    std::array<int, NO_DIGITS> _digits{};
};

}  // namespace velko::pincracker
