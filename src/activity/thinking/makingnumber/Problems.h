#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Random.h"

namespace velko::makingnumber {

inline constexpr int NO_OPERAND = 0;
inline constexpr int ADD_OPERAND = 1;
inline constexpr int SUBTRACT_OPERAND = 2;
inline constexpr int MULTIPLY_OPERAND = 3;
inline constexpr int DIVIDE_OPERAND = 4;
inline constexpr int NO_PROBLEMS = 10;

/// Three whole numbers and the target that two operators make of them, strictly from left to right.
struct Problem {
    int first = ADD_OPERAND;
    int second = ADD_OPERAND;
    std::array<int, 3> numbers{};
    int target = 0;
};

/// Two numbers joined by an operator, in whole numbers; none for a division that does not come out whole.
std::optional<int> combine(int left, int operand, int right);

/// 1 and then factors whose product is `n`, for n ≥ 2. The trial divisors stay strictly below the square
/// root, so a 9, 25 or 49 that is left stays whole.
std::vector<int> primeFactorization(int n);

/// A factor of `n` other than 1, each entry of its factor list equally likely.
int factorOf(int n, Random& random);

/// The first step's numbers, adjusted so that a subtraction stays above 0 where it can and a division comes
/// out whole.
void fitFirstStep(int operand, int& a, int b, Random& random);
/// The third number, adjusted so that a division comes out whole.
void fitSecondStep(int operand, int r, int& c, Random& random);

/// Ten problems with ten different pairs of operators, the numbers drawn from 1 to 10.
std::vector<Problem> makeProblems(Random& random);

}  // namespace velko::makingnumber
