#pragma once

#include <string_view>

#include "activity/common/TrailBoard.h"

namespace velko::rirezevuro {

/// The side of a cell in the board's own frame.
inline constexpr int TILE_SIZE = 210;

/// Boards are square, of 5 to 7 cells a side, with at most a pair of connectors for each colour.
inline constexpr TrailRules TUBE_RULES{.maxCols = 7, .maxRows = 7, .maxPairs = 8, .joinsWithoutPipe = false};

/// A board of `side` cells a side from the text of a level: for each colour, the column and row of its two
/// connectors, counted from 1, all separated by commas, white space anywhere. `solution` keeps a pipe for
/// each colour from its first connector to its second as "col,row col,row ...;...", or is empty. A board that
/// breaks the form is refused with a `DataError`.
TrailBoard parseLevel(int side, std::string_view text, std::string_view solution = {});

/// The groups of boards of the data file, one a level, in order.
std::vector<std::vector<TrailBoard>> readLevels();

}  // namespace velko::rirezevuro
