#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::battleship {

inline constexpr int COLS = 6;
inline constexpr int ROWS = 6;

/// What a cell of a sea holds.
enum class Tile {
    water,  ///< not shot at yet
    ship,   ///< a ship's cell, not hit yet
    fire,   ///< a ship's cell that has been hit
    none,   ///< water that has been shot at: a miss
};

/// Where a ship lies: the top-left cell it covers, and its size in cells as it is turned now.
struct Berth {
    Cell anchor;
    int cols = 1;
    int rows = 1;
    /// A quarter turn from the way its picture is drawn.
    bool turned = false;

    /// The same ship a quarter turn further, on the same anchor.
    Berth turn() const { return {anchor, rows, cols, !turned}; }
    Berth at(Cell cell) const { return {cell, cols, rows, turned}; }
    bool covers(Cell cell) const;
    bool overlaps(const Berth& other) const;
    bool isInsideSea() const;
    std::vector<Cell> cells() const;
};

/// Berths for ships of these sizes, each turned with even chance, wherever the shuffled cells first let each
/// one lie clear of those before it. A start that leaves a ship no room at all begins afresh; a fleet that
/// cannot be placed throws a `DataError`.
std::vector<Berth> placeAtRandom(const std::vector<Berth>& sizes, Random& random);

/// One side's 6 × 6 sea: its ships and the state of each cell. The ships may move until `start`; from then on
/// only shots change it.
class Sea {
public:
    explicit Sea(std::vector<Berth> ships);

    const std::vector<Berth>& ships() const { return _ships; }
    /// Whether ship `index` may lie there: wholly inside, and on no cell of another ship.
    bool canBerth(int index, const Berth& berth) const;
    /// Moves a ship; the caller has checked the place.
    void berth(int index, const Berth& berth) { _ships.at(index) = berth; }

    /// Ends the placement: every ship's cells become `Tile::ship`.
    void start();
    bool hasStarted() const { return _started; }

    Tile at(Cell cell) const { return _coords[cell]; }
    /// A cell outside the sea counts as shot, since nothing can be fired at it.
    bool isShot(Cell cell) const;
    /// Fires at a cell that has not been shot at: says whether it hit a ship.
    bool shoot(Cell cell);
    /// Ship cells not hit yet.
    int tilesUnderShips() const { return _tilesUnderShips; }
    /// The ship that holds the cell, when every cell of it has been hit.
    std::optional<int> sunkAt(Cell cell) const;

private:
    Grid<Tile> _coords{COLS, ROWS, Tile::water};
    std::vector<Berth> _ships;
    int _tilesUnderShips = 0;
    bool _started = false;
};

/// The computer's gunner: the cells of the player's sea still to shoot at, in a shuffled order, and the
/// hits it has made, which it never forgets.
class Gunner {
public:
    explicit Gunner(Random& random);

    /// Takes the next cell to shoot at off the list: the newest hit's free edge neighbour, found from the
    /// back of the list, or else the front of the list. None once every cell has been shot.
    std::optional<Cell> aim();
    void remember(Cell hit) { _fireCoords.push_back(hit); }

    const std::vector<Cell>& bombs() const { return _bombs; }
    const std::vector<Cell>& fireCoords() const { return _fireCoords; }

private:
    std::vector<Cell> _bombs;
    std::vector<Cell> _fireCoords;
};

}  // namespace velko::battleship
