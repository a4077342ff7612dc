#pragma once

#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::zazovazevoda {

/// The left page, in cells.
inline constexpr int COLS = 5;
inline constexpr int ROWS = 6;
/// The colour of a cell that is left white.
inline constexpr int BLANK = 0;

/// A cell and the palette index of its colour.
struct Dab {
    Cell cell;
    int color = BLANK;

    bool operator==(const Dab&) const = default;
};

/// What a painting is judged by: every cell of the left page, in an order in which the painted ones come
/// first. The sheet folded over shows the same half mirrored, so only this half is ever painted.
class Pattern {
public:
    /// Of a level from 1 to 5: 20 - 2 level cells share `level` colours, the first colours taking the odd
    /// cells. The colours are drawn from palette indices 1 to `paletteSize` - 1.
    static Pattern forLevel(int level, int paletteSize, Random& random);
    /// `painted` cells in turn take the first `colors` of the shuffled palette.
    static Pattern generate(int painted, int colors, int paletteSize, Random& random);

    const std::vector<Dab>& dabs() const { return _dabs; }
    int blankCount() const;

    /// How a painting fares: the entries that differ, in the order in which they are walked.
    std::vector<Dab> wrongDabs(const Grid<int>& painting) const;
    /// 100 times the painted cells less the wrong entries, over the painted cells, cut toward zero. A blank
    /// cell painted counts as wrong too, so the score falls below zero when more is wrong than is painted.
    int score(int wrongCount) const;

private:
    std::vector<Dab> _dabs;
};

/// A canvas of blank cells.
inline Grid<int> blankPainting() {
    return {COLS, ROWS, BLANK};
}

}  // namespace velko::zazovazevoda
