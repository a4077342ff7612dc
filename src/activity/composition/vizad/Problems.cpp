/*
 * Deals problems from a shuffled ring of targets: each target yields a matching pair and two spare
 * counts, mixed over the four slots.
 */
#include "Problems.h"

#include <deque>
#include <numeric>
#include <stdexcept>

namespace velko::vizad {

std::array<int, 2> Problem::answer() const {
    for (int first = 0; first < NUM_EXAMPLES; ++first) {
        for (int second = first + 1; second < NUM_EXAMPLES; ++second) {
            if (isRight(first, second)) return {first, second};
        }
    }
    throw std::logic_error("a problem without a right pair");
}

// Needs a target of at least 5, as 1 to `target` - 1 must supply four distinct counts.
Problem dealProblem(int target, Random& random) {
    std::vector<int> numbers(target - 1);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::deque<int> pool;
    for (const int number : random.shuffled(numbers)) pool.push_back(number);

    const auto take = [&pool] {
        const int front = pool.front();
        pool.pop_front();
        return front;
    };
    // The half of an even target has no partner of its own, so it goes to the back.
    int first = take();
    // Puts back one number at most, as all are distinct: for target 10, only the 5.
    while (2 * first == target) {
        pool.push_back(first);
        first = take();
    }
    const int second = target - first;
    // Without this, the partner could be drawn again as a spare.
    std::erase(pool, second);
    std::array<int, NUM_EXAMPLES> values{first, second, take(), take()};
    random.shuffle(values);
    return {target, values};
}

Problems::Problems(Random& random) {
    std::vector<int> targets(MAX_TARGET - MIN_TARGET + 1);
    std::iota(targets.begin(), targets.end(), MIN_TARGET);
    _targets = Ring<int>(random.shuffled(targets));
}

}  // namespace velko::vizad
