#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

/// A donut that shows one rate, with its caption and percentage in the hole.
class PieChart : public Node {
public:
    PieChart(Size size, std::string caption) : _size(size), _caption(std::move(caption)) {}

    /// `rate` runs from 0 to 1.
    void plot(double rate);

    std::optional<Rect> content() const override { return Rect{{}, _size}; }

private:
    Size _size;
    std::string _caption;
};

}  // namespace velko
