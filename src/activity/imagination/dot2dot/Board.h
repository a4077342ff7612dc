#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko::dot2dot {

inline constexpr int NO_LEVELS = 5;
/// In design units.
inline constexpr int TILE_SIZE = 96;
inline constexpr int BRIDGE_SIZE = 48;

// What a tile holds.
inline constexpr int SWAMP_TILE = 0;     ///< free swamp, which the bridge must cover
inline constexpr int HOME_TILE = 1;      ///< one of the two homes
inline constexpr int TREE_TILE = 2;      ///< never enterable
inline constexpr int OCCUPIED_TILE = 3;  ///< swamp under the bridge

/// One board as the data file gives it: columns and rows count from 0 at the top left.
struct Layout {
    int cols = 0;
    int rows = 0;
    /// The first home's mole is drawn as it is, the second's mirrored.
    std::array<Cell, 2> startings;
    std::vector<Cell> woods;

    /// From a level's JSON text; throws a `DataError` at what does not fit.
    static Layout parse(std::string_view json);
};

/// The data file's boards, one group for each level.
std::vector<std::vector<Layout>> readLevels();

/// The rules of one board: a bridge is drawn tile by tile from one home, and the level is cleared when it
/// reaches the other home over every free swamp tile.
class Board {
public:
    /// What a touch did, for its sound.
    enum class Effect {
        none,
        select,   ///< the bridge grew or was cut back
        wrong,    ///< the touch was refused
        cleared,  ///< the bridge was taken away by touching the other home
        arrived,  ///< the bridge reached the other home and waits for its test
    };

    Board() = default;
    explicit Board(const Layout& layout);

    const Layout& layout() const { return _layout; }
    int at(Cell cell) const { return _coords[cell]; }
    /// The tiles that the bridge passes, from the home where it began.
    const std::vector<Cell>& paths() const { return _paths; }
    /// Whether a drag may extend the bridge, or a touch change it.
    bool drawable() const { return _drawable; }

    /// A touch that begins on a tile of the board.
    Effect touch(Cell cell);
    /// A touch that moves onto a tile of the board.
    Effect drag(Cell cell);
    /// Once the bridge has arrived: whether it covers every free tile. If it does not, it is taken away and
    /// the board is drawable again; if it does, the board stays as it is.
    bool test();
    /// After a cleared level.
    void close() { _drawable = false; }

private:
    bool isNextToEnd(Cell cell) const;
    void append(Cell cell);
    void cutBackTo(Cell cell);
    void clearBridge();

    Layout _layout;
    Grid<int> _coords;
    std::vector<Cell> _paths;
    bool _drawable = false;
};

/// The planks that show a bridge, in design units of the board: every tile but the first gets the half by
/// which it is entered, and a tile that the bridge leaves again is carried on to the edge it leaves by, as
/// a straight band or an L through its centre.
std::vector<Rect> bridgePieces(const std::vector<Cell>& paths);

}  // namespace velko::dot2dot
