#pragma once

#include <array>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::jigsaw {

/// Of every picture.
inline constexpr Size SOURCE_SIZE{960, 640};

/// How finely a level's picture is cut.
struct Puzzle {
    int cols = 1;
    int rows = 1;

    constexpr int pieceCount() const { return cols * rows; }
    constexpr Size pieceSize() const { return {SOURCE_SIZE.width / cols, SOURCE_SIZE.height / rows}; }

    /// Every cell once: first a seed, away from the edges as far as the grid allows, and then the others,
    /// each beside one that came before it.
    std::vector<Cell> mixPieces(Random& random) const;
};

/// By level.
inline constexpr std::array<Puzzle, 3> PIECE_SIZES{{{3, 2}, {4, 4}, {6, 4}}};

}  // namespace velko::jigsaw
