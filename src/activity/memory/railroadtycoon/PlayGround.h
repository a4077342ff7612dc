#pragma once

#include "Board.h"
#include "engine/display/Image.h"

namespace velko::railroadtycoon {

/// Tints of the track by kind; this game lays kind 0 only.
inline constexpr std::array<Color, 9> COLORS{0x804040, 0xFF1D25, 0x7AC943, 0x3FA9F5, 0xFCEE21,
                                             0xB44384, 0x817612, 0xF89C29, 0xC693EC};

/// One end of a track, at its cell's centre: closed, or open with its outlet turned one way.
class Tube : public Node {
public:
    explicit Tube(int type = 0) : _type(type) {}

    /// Turns the outlet to face that way, the picture facing right unturned.
    void open(Direction direction);
    void close();
    bool isOpen() const { return _outlet->visible(); }

private:
    void build() override;

    int _type;
    Ptr<Image> _closed;
    Ptr<Image> _outlet;
};

/// The board of square cells, with the train and its tube in the first column, the home and its tube in the
/// last, and the blocks, which hide once `conceal` is called. A drag from either tube lays track along the
/// cells it crosses; once the track reaches the other tube and the finger lifts, it is judged: each piece on
/// a block is marked wrong. Reports the points at once (bubbling `UPDATE_SCORE`, +10 or -5) and the result
/// a second later (`LEVEL_COMPLETE`, not bubbling).
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 210;
    static constexpr int RIGHT_SCORE = 10;
    static constexpr int WRONG_SCORE = -5;

    /// Lays a new board out, with its blocks showing, at scale 1.
    void build(const Layout& layout);
    /// After a second the blocks fade away.
    void conceal();

    const Railway& railway() const { return _railway; }
    /// In the board's own space.
    static Point centerOf(Cell cell) { return {(cell.col + 0.5) * TILE_SIZE, (cell.row + 0.5) * TILE_SIZE}; }
    const Node& blockLayer() const { return *_blockLayer; }
    const Tube& tube(Railway::End end) const { return end == Railway::End::train ? *_trainTube : *_homeTube; }

private:
    void build() override;
    void onBegan(Point at);
    void onMoved(Point from, Point to);
    void onEnded();
    void redrawPipes();
    void judge();

    Railway _railway;
    Ptr<Node> _floor;
    Ptr<Node> _pipeLayer;
    Ptr<Node> _tubeLayer;
    Ptr<Node> _blockLayer;
    Ptr<Tube> _trainTube;
    Ptr<Tube> _homeTube;
    Ptr<Image> _train;
    Ptr<Image> _home;
    Scope _round{this};
};

}  // namespace velko::railroadtycoon
