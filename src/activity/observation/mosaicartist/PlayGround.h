#pragma once

#include "Mosaic.h"
#include "Tile.h"
#include "engine/input/Touch.h"

namespace velko::mosaicartist {

/// One mosaic as it shows: its holders and locked tiles, a tray of loose tiles below it with one empty row
/// between, and the drags that carry tiles into the holders. It reports the level once the mosaic is
/// finished.
class PlayGround : public Node {
public:
    static constexpr Seconds MOVE_TIME = 0.3s;
    static constexpr Seconds TRAY_DELAY = 1s;
    static constexpr Seconds REPORT_DELAY = 0.6s;
    /// Between two tiles of the tray.
    static constexpr double TRAY_GAP = 32;

    /// The pictures that the mosaic and its tray stand on, which lie outside the playground so as to leave
    /// its size as the pieces make it: the one shows with the holders and the other with the tray's tiles,
    /// and both fade with them.
    void standOn(Ptr<Node> board, Ptr<Node> tray);
    /// Builds the holders and locked tiles at once, and the tray a second later, on an empty board.
    void init(const Plan& plan);
    /// Fades the whole board out and takes no more touches; no tray is laid any more.
    void stop();
    /// Takes everything off the board at once.
    void clear();

    const Mosaic& mosaic() const { return _mosaic; }
    /// Drops in this mosaic: every release of a tile counts.
    int moves() const { return _moves; }
    /// The tiles of the board, locked ones first and then the tray's in their order.
    const std::vector<Ptr<Tile>>& tiles() const { return _tiles; }
    /// Whether the tray has been laid.
    bool trayLaid() const { return _trayLaid; }

private:
    void build() override;
    void layTray();
    Ptr<Tile> takeTile();
    void pick(Tile& tile, const Touch& touch);
    void carry(Tile& tile, const Touch& touch);
    void drop(Tile& tile);
    void goBack(Tile& tile);
    void judge();
    void forgetDrag();
    void fadeOut();

    Mosaic _mosaic;
    int _moves = 0;
    bool _trayLaid = false;
    Tile* _currTile = nullptr;
    Point _startPoint;
    std::vector<Ptr<Tile>> _tiles;
    std::vector<Ptr<Tile>> _tilePool;
    std::vector<Ptr<Node>> _holderPool;
    Ptr<Quad> _frame;
    Ptr<Node> _boardPicture = make<Node>();
    Ptr<Node> _trayPicture = make<Node>();
    Ptr<Node> _holderLayer;
    Ptr<Node> _tileLayer;
    /// The tray to come and a tile on its way back, which end with the mosaic.
    Scope _round{this};
    /// A finished mosaic's report, which a stop lets through.
    Scope _report{this};
    Scope _fading{this};
};

}  // namespace velko::mosaicartist
