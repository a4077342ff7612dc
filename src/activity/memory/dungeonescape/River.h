#pragma once

#include <vector>

#include "engine/Random.h"
#include "engine/assets/XmlNode.h"

namespace velko::dungeonescape {

/// A level as the data file gives it: how many columns of the river hide a stone, and how many rows it has.
struct Level {
    int cols = 2;
    int rows = 2;
};

/// Every level of the data file, checked: a river needs two rows, and two hidden columns of its six, for its
/// stones to lie in more than one row.
std::vector<Level> readLevels(XmlNode data);

/// The river's cells, six columns of `rows`: each of the first `cols` columns hides one stone under its
/// planks, and the columns after them are paved, a stone in every row.
class River {
public:
    static constexpr int COLS = 6;

    enum class Kind { water, stone, paved };

    /// Draws the stones, never all in one row.
    River(const Level& level, Random& random);

    const Level& level() const { return _level; }
    int hiddenCols() const { return _level.cols; }
    int rows() const { return _level.rows; }
    /// The row of a hidden column's stone.
    int stoneRow(int col) const { return _stoneRows.at(col); }
    Kind kindAt(int col, int row) const;

private:
    Level _level;
    std::vector<int> _stoneRows;
};

}  // namespace velko::dungeonescape
