#pragma once

#include <array>

#include "Problems.h"

namespace velko::makingnumber {

enum class LinkState {
    open,
    computed,
    /// Shows a division that did not come out whole until it opens again.
    rejected,
};

/// What an operator on a link brought.
struct Applied {
    bool rejected = false;
    /// The box that holds the result.
    int box = 1;
    /// Both links are computed: the result is the answer.
    bool complete = false;
};

/// The numbers of the three boxes and the two links between them, as the rules see them. Link 0 joins boxes
/// 0 and 1, link 1 boxes 1 and 2. A computed link leaves its result in the middle box while the other link is
/// open, and in its right box when the other is computed already; either way one box of the two drops out.
class Cargo {
public:
    explicit Cargo(std::array<int, 3> values = {}) : _values(values) {}

    int value(int box) const { return _values.at(box); }
    bool enabled(int box) const { return _enabled.at(box); }
    LinkState link(int index) const { return _links.at(index); }
    int operand(int index) const { return _operands.at(index); }
    bool complete() const { return _links[0] == LinkState::computed && _links[1] == LinkState::computed; }

    /// Any two enabled boxes, a result among them.
    void exchange(int a, int b);
    /// On an open link.
    Applied apply(int index, int operand);
    /// A rejected link opens again; the numbers stay.
    void reopen(int index);

private:
    std::array<int, 3> _values;
    std::array<bool, 3> _enabled{true, true, true};
    std::array<LinkState, 2> _links{LinkState::open, LinkState::open};
    std::array<int, 2> _operands{NO_OPERAND, NO_OPERAND};
};

}  // namespace velko::makingnumber
