#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "activity/common/LineGrid.h"
#include "engine/display/Image.h"

namespace velko {

/// Tiles were cleared; the payload is how many, a tile where two lines cross counted once.
inline constexpr Event<int> STREAK_SUCCESS{"streak_success"};
/// A cascade has ended and the board takes touches again.
inline constexpr Event<> CASCADE_SETTLED{"cascade_settled"};

/// Shows a `LineGrid` and runs its cascades. An accepted swap closes the board; each line clears, the tiles
/// above fall, new ones drop in, and every line that forms clears in turn. Cascades overlap, each step acts
/// on the whole board, and only the last step still to come, which is always a check, opens the board again.
/// Its origin is the grid's top-left corner.
class CascadeBoard : public Node {
public:
    static constexpr Seconds REPLACE_TIME = 0.5s;    ///< a swap, and the deal
    static constexpr Seconds DISAPPEAR_TIME = 0.3s;  ///< the fade of a cleared tile
    static constexpr Seconds FALLING_TIME = 0.3s;    ///< a fall, and the drop of a new tile
    static constexpr Seconds INTERVAL_TIME = 0.2s;   ///< between two steps
    static constexpr Seconds DELAY_TIME = 0.05s;     ///< between two new tiles

    /// How the player swaps.
    enum class Handling {
        /// A tap selects; a tap on a neighbour of the selected tile swaps the two. Taken when the touch ends.
        taps,
        /// A touch selects where it starts; a swipe pushes the selected tile one cell.
        pushes,
        /// The board's owner takes the touches, and starts cascades with `land`.
        owner,
    };

    struct Options {
        int cols;
        int rows;
        double tileSize;
        int kinds;
        /// Of each kind in the bag.
        int copies;
        /// The picture of a kind, asked for whenever a tile is made.
        std::function<Texture(int kind)> picture;
        Handling handling = Handling::taps;
        /// In place of `picture`, for tiles that are more than one image. A tile rests at its cell's centre
        /// moved by `restOffset`.
        std::function<Ptr<Node>(int kind)> makeTile;
        Point restOffset;
        /// Repeated under the grid, a cell each.
        std::string background = "grid_tile";
        /// How many rows above the grid new tiles start from.
        int entryRows = 1;
        /// What a cleared tile does before it fades.
        std::function<void(Node& tile)> onCleared;
    };

    explicit CascadeBoard(Options options);

    /// Deals a new board from the same bag, ending what the last one had under way. It takes touches at
    /// once, while its tiles still fall into place.
    void deal();
    /// While it is not playing, the steps of a cascade do nothing and touches are not taken.
    bool isPlaying() const { return _playing; }
    void setPlaying(bool playing);
    /// Throws away the tiles, as when a play has been recorded.
    void clear();

    const LineGrid& grid() const { return _grid; }
    Handling handling() const { return _options.handling; }
    std::optional<Cell> selected() const { return _selected; }
    /// Whether a cascade is under way.
    bool isBusy() const { return _busy; }
    Point centerOf(Cell cell) const;
    /// Where a point of the board's space lies; outside the grid for points beside it.
    Cell cellAt(Point local) const;
    /// Where a tile of the cell rests.
    Point restOf(Cell cell) const { return centerOf(cell) + _options.restOffset; }
    /// Resting on its cell, for a tile that is there.
    Node* tileAt(Cell cell) const { return _tiles.contains(cell) ? _tiles[cell].get() : nullptr; }
    /// Whether the board takes touches.
    void setOpen(bool open);
    /// Puts a tile of `kind` in the place of the cell's, for the owner's own moves. If that completes a line,
    /// the board closes and the line clears after a pause, starting a cascade; otherwise nothing changes and
    /// no tile is made. Returns the new tile, or none.
    Ptr<Node> land(Cell cell, int kind);

private:
    void build() override;
    void onTap(Cell cell);
    void onTouchStart(Cell cell);
    void onPush(Direction direction);
    void select(Cell cell);
    void deselect();
    bool isNeighbor(Cell cell) const;
    void swap(Cell moved, Cell selected);

    /// Runs a step after a while, unless the board has stopped by then.
    void schedule(Seconds delay, std::function<void()> step);
    void removeLineAt(Cell cell);
    void clearCells(const std::vector<Cell>& cells);
    void fall();
    void refill();
    void check();
    void settle();
    Ptr<Node> makeTile(Cell cell);
    Ptr<Node> addTile(Cell cell, Seconds duration, Seconds delay);

    Options _options;
    LineGrid _grid;
    Grid<Ptr<Node>> _tiles;
    std::optional<Cell> _selected;
    bool _playing = true;
    bool _busy = false;
    int _pendingSteps = 0;
    Scope _steps{this};
    Ptr<Image> _marker;
    Ptr<Node> _tileLayer;
};

/// Lays a title's wall of tiles of every kind in turn, shuffled, at their own size: as many columns of
/// `tileSize` as reach across the screen and as many rows as cover its top half, row by row from the top-left
/// corner, each tile over a picture of `behind` where one is named.
void arrangeTiles(Node& picture, double tileSize, const std::vector<Texture>& pictures,
                  std::string_view behind = {});

}  // namespace velko
