#pragma once

#include "activity/common/MazeData.h"

namespace velko {

/// The shortest way through a maze's open sides, with both its ends; empty if there is none.
std::vector<Cell> findMazePath(const MazeData& maze, Cell start, Cell goal);

}  // namespace velko
