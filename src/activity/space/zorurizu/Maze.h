#pragma once

#include <optional>
#include <vector>

#include "activity/common/ISearchable.h"
#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::zorurizu {

/// A generated maze of trees as a world of tiles: the cat's entrance near the bottom, the way out in the top
/// border, and the flowers scattered over open ground. Columns grow to the right and rows downwards.
class Maze : public ISearchable {
public:
    static constexpr int ROWS = 5;  ///< rows of cells asked of the generator
    static constexpr int COLS = 8;  ///< columns of cells
    static constexpr int MAX_BONUS = 10;
    /// The flowers' textures, dealt in this order.
    static constexpr std::array<std::string_view, 5> BONUS_FLOWERS{"pang_magenta", "pang_orange",
                                                                   "pang_white", "pang_pink", "pang_yellow"};

    /// As the tiles' codes read: "0" open, "1" trees, "2" the entrance, "3" the exit.
    enum class Code { open, wall, entrance, exit };

    struct Tile {
        Code code = Code::wall;
        bool walkable() const { return code != Code::wall; }
    };

    struct Flower {
        Cell at;
        std::string_view type;
    };

    static Maze generate(Random& random);

    int cols() const override { return _tiles.cols(); }
    int rows() const override { return _tiles.rows(); }
    /// Trees cost far more than any way over open ground.
    double transitionCost(Cell from, Cell to) const override;
    Code code(Cell tile) const { return _tiles[tile].code; }
    /// False outside the world.
    bool isWalkable(Cell tile) const { return _tiles.contains(tile) && _tiles[tile].walkable(); }
    Cell entrance() const { return _entrance; }
    Cell exit() const { return _exit; }
    const std::vector<Flower>& flowers() const { return _flowers; }

    /// The tiles that a finger moving from the path's last tile onto `to` adds to the path, or nothing when
    /// the move is refused. A diagonal move goes round the corner, by the tile above or below first.
    std::optional<std::vector<Cell>> stepsTo(Cell last, Cell to) const;

    /// A shortest way over open ground, both ends included; empty if there is none.
    std::vector<Cell> shortestWay(Cell from, Cell to) const;

private:
    Maze() = default;

    Grid<Tile> _tiles;
    Cell _entrance;
    Cell _exit;
    std::vector<Flower> _flowers;
};

}  // namespace velko::zorurizu
