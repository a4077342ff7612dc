#pragma once

#include "engine/display/Node.h"

namespace velko {

/// Endless scenery. Its children are sections of equal length that stand side by side; one that has left on
/// the left comes back on the right. Two sections as long as the screen is wide cover it at all times.
class ScrollingBelt : public Node {
public:
    explicit ScrollingBelt(double sectionLength) : _sectionLength(sectionLength) {}

    /// Makes a section behind the last one. Add them all before scrolling.
    template <std::derived_from<Node> T, class... Args>
    Ptr<T> addSection(Args&&... args) {
        return add<T>({.at = {length(), 0}}, std::forward<Args>(args)...);
    }

    /// Moves the scenery to the left, by at most the length of a section.
    void scroll(double distance) {
        for (const Ptr<Node>& section : children()) {
            const double x = section->x() - distance;
            section->setX(x <= -_sectionLength ? x + length() : x);
        }
    }

private:
    double length() const { return _sectionLength * children().size(); }

    double _sectionLength;
};

}  // namespace velko
