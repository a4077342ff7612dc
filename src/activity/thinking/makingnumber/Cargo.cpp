/*
 * Works out the three numbers without any display: apply joins two boxes over an open link, and a
 * rejected link has to go through reopen before it takes another operator.
 */
#include "Cargo.h"

#include <stdexcept>
#include <utility>

namespace velko::makingnumber {

void Cargo::exchange(int a, int b) {
    if (!enabled(a) || !enabled(b))
        throw std::invalid_argument("an exchange with a box that has dropped out");
    std::swap(_values.at(a), _values.at(b));
}

Applied Cargo::apply(int index, int operand) {
    if (link(index) != LinkState::open) throw std::invalid_argument("an operator on a link that is not open");
    const int left = index;
    const int right = index + 1;
    _operands[index] = operand;
    const std::optional<int> result = combine(_values[left], operand, _values[right]);
    if (!result) {
        _links[index] = LinkState::rejected;
        return {.rejected = true, .box = right};
    }
    const bool otherComputed = _links[1 - index] == LinkState::computed;
    _links[index] = LinkState::computed;
    // With 1, 2, 3: adding on link 0 puts 3 in box 1 and drops box 0; multiplying on link 1 then
    // puts 9 in box 2 and drops box 1.
    const int into = otherComputed ? right : 1;
    const int out = otherComputed ? left : (index == 0 ? 0 : 2);
    _values[into] = *result;
    _enabled[out] = false;
    return {.box = into, .complete = complete()};
}

void Cargo::reopen(int index) {
    if (link(index) != LinkState::rejected) return;
    _links[index] = LinkState::open;
    _operands[index] = NO_OPERAND;
}

}  // namespace velko::makingnumber
