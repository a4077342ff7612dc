#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Grid.h"

namespace velko::oneliner {

/// A line figure on a grid: points, and lines that join two of them. A line has no direction.
struct Figure {
    /// The data file gives them as [row, column].
    std::vector<Cell> locations;
    std::vector<std::pair<int, int>> links;

    /// From a level's JSON text; throws a `DataError` at what does not fit.
    static Figure parse(std::string_view json);
    /// Columns and rows that the points take, from 0.
    Cell extent() const;
};

/// The figures of the data file, in its order.
std::vector<Figure> readFigures();

/// One attempt to trace a figure in one stroke: from a first point of the player's choice, each step draws
/// a line that joins the current point to another and has not been drawn yet.
class Stroke {
public:
    enum class Step {
        none,   ///< nothing changes: the figure is done, or the point is the current one
        begun,  ///< the point is the first of the stroke
        drawn,  ///< a line was drawn up to the point, which is now the current one
        stray,  ///< no undrawn line joins the point to the current one
    };

    Stroke() = default;
    explicit Stroke(const Figure& figure) : _links(figure.links) {}

    /// The finger is over a point, by its index.
    Step touch(int point);

    std::optional<int> current() const { return _current; }
    /// The lines not yet drawn.
    const std::vector<std::pair<int, int>>& links() const { return _links; }
    bool isDone() const { return _links.empty(); }

private:
    std::vector<std::pair<int, int>> _links;
    std::optional<int> _current;
};

}  // namespace velko::oneliner
