/*
 * Makes the problems and does their arithmetic. makeProblems draws the numbers, and the two fit
 * functions change them before combine runs, so that each division comes out whole and the first
 * step never falls below 0.
 */
#include "Problems.h"

#include <cmath>
#include <utility>

namespace velko::makingnumber {
namespace {

constexpr int MAX_NUMBER = 10;

int draw(Random& random, int k) {
    return random.between(1, k);
}

}  // namespace

std::optional<int> combine(int left, int operand, int right) {
    switch (operand) {
        case ADD_OPERAND: return left + right;
        case SUBTRACT_OPERAND: return left - right;
        case MULTIPLY_OPERAND: return left * right;
        case DIVIDE_OPERAND:
            if (right == 0 || left % right != 0) return std::nullopt;
            return left / right;
        default: return std::nullopt;
    }
}

std::vector<int> primeFactorization(int n) {
    std::vector<int> factors{1};
    // n must not be 0, which halving never changes; fitSecondStep keeps a 0 away from here.
    while (n % 2 == 0) {
        factors.push_back(2);
        n /= 2;
    }
    // The bound shrinks with n: 45 gives 3 and 3, and the 5 left over is added after the loop.
    for (int d = 3; d < std::sqrt(static_cast<double>(n)); d += 2) {
        while (n % d == 0) {
            factors.push_back(d);
            n /= d;
        }
    }
    if (n > 2) factors.push_back(n);
    return factors;
}

// The shuffle moves every entry, so the leading 1 is never taken first.
int factorOf(int n, Random& random) {
    std::vector<int> factors = primeFactorization(n);
    random.shuffle(factors);
    for (const int factor : factors) {
        if (factor != 1) return factor;
    }
    return n;
}

void fitFirstStep(int operand, int& a, int b, Random& random) {
    if (operand == SUBTRACT_OPERAND && a - b <= 0) {
        // a lands above b but not above 10; b = 10 leaves no room, so a = 10 and the step gives 0.
        a = b < MAX_NUMBER ? b + draw(random, MAX_NUMBER - b) : MAX_NUMBER;
    } else if (operand == DIVIDE_OPERAND) {
        if (a < b) {
            // For b = 3 this draws 3, 6 or 9; above 5 only b itself fits within 10.
            a = b > MAX_NUMBER / 2 ? b : b * draw(random, MAX_NUMBER / b);
        } else {
            a -= a % b;
        }
    }
}

void fitSecondStep(int operand, int r, int& c, Random& random) {
    if (operand != DIVIDE_OPERAND) return;
    if (r < c) {
        if (r == 1) {
            c = 1;
        } else if (r != 0) {
            c = factorOf(r, random);
        }
    } else if (r % c > 0) {
        // r = 19 with c = 5 leaves 4, so c becomes 19: the third number can exceed 10.
        c = factorOf(r, random);
    }
}

std::vector<Problem> makeProblems(Random& random) {
    std::vector<std::pair<int, int>> operands;
    for (int p = ADD_OPERAND; p <= DIVIDE_OPERAND; ++p) {
        for (int q = ADD_OPERAND; q <= DIVIDE_OPERAND; ++q) operands.emplace_back(p, q);
    }
    // There are sixteen pairs and the first ten are used, so no pair comes twice.
    random.shuffle(operands);
    std::vector<Problem> problems;
    for (int i = 0; i < NO_PROBLEMS; ++i) {
        const auto [p, q] = operands[i];
        int a = draw(random, MAX_NUMBER);
        const int b = draw(random, MAX_NUMBER);
        fitFirstStep(p, a, b, random);
        // value() throws on an empty result; the fit before it rules that out, here and for the
        // target.
        const int r = combine(a, p, b).value();
        int c = draw(random, MAX_NUMBER);
        fitSecondStep(q, r, c, random);
        problems.push_back({p, q, {a, b, c}, combine(r, q, c).value()});
    }
    return problems;
}

}  // namespace velko::makingnumber
