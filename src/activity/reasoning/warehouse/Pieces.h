#pragma once

#include <span>

#include "engine/Grid.h"
#include "engine/display/Clip.h"

namespace velko::warehouse {

inline constexpr int TILE_SIZE = 100;

constexpr Point centerOf(Cell cell) {
    return Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE;
}

/// Lays a deck over these cells, with the foam that runs round it and the seats on it.
void addFloor(Node& layer, std::span<const Cell> cells, std::span<const Cell> seats);

/// The crab. It hangs by the middle of its back edge, so its claws may reach into the next cell.
class Worker : public Clip {
public:
    explicit Worker(Cell cell);

    /// Where it hangs when it stands in a cell.
    static Point spotIn(Cell cell, Direction facing = Direction::up) {
        return centerOf(cell) - unitVector(facing) * TILE_SIZE / 2;
    }

    void idle(Cell cell);
    void push(Cell from, Direction direction);
};

}  // namespace velko::warehouse
