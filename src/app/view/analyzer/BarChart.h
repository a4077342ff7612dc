#pragma once

#include <string>
#include <vector>

#include "engine/display/Node.h"

namespace velko {

/// A row of bars in an outlined plot. Of more than five bars, every fifth is labelled.
class BarChart : public Node {
public:
    struct Bar {
        std::string label;
        int value = 0;
    };

    /// `size` includes the row of labels below the plot; a bar of `maxValue` fills the plot's height.
    BarChart(Size size, int maxValue) : _size(size), _maxValue(maxValue) {}

    void plot(const std::vector<Bar>& bars);

    std::optional<Rect> content() const override { return Rect{{}, _size}; }

private:
    Size _size;
    int _maxValue;
};

}  // namespace velko
