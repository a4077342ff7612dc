#pragma once

#include <string_view>

#include "activity/common/TrailBoard.h"

namespace velko::verurire {

inline constexpr int VACANT_TILE = TrailBoard::VACANT;
inline constexpr int EMPTY_TILE = TrailBoard::EMPTY;
inline constexpr int PIPE = TrailBoard::PIPE;
inline constexpr int MAX_PAIRS = 5;

/// A garden of ground tiles holding pairs of flowers, between which trails of flowers are drawn.
using Board = TrailBoard;
using Flower = TrailEnd;
using Step = TrailStep;

/// A board as the data file holds it: {"rows", "cols", "tiles": [[row, col], ...], "flowers": [[[row, col],
/// [row, col]], ...], "paths": [[[row, col], ...], ...]}, the paths being a solution, one trail a pair from
/// its first flower to its second. A board that breaks the form is refused with a `DataError`.
Board parseBoard(std::string_view json);

}  // namespace velko::verurire
