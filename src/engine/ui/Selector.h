#pragma once

#include <string>
#include <vector>

#include "engine/display/Node.h"

namespace velko {

/// Another option of a selector was chosen; its index. Does not bubble.
inline constexpr Event<int> SELECTION_CHANGED{"selection_changed"};

/// A control with labelled options, of which exactly one is chosen: at the start, the first.
class Selector : public Node {
public:
    int selected() const { return _selected; }
    void select(int index);

protected:
    explicit Selector(std::vector<std::string> labels) : _labels(std::move(labels)) {}

    const std::vector<std::string>& labels() const { return _labels; }
    /// Makes a tap on `option` choose `index`.
    void selectOnTap(Node& option, int index);
    virtual void showSelection() = 0;

private:
    std::vector<std::string> _labels;
    int _selected = 0;
};

}  // namespace velko
