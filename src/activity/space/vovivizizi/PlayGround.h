#pragma once

#include <optional>

#include "Board.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::vovivizizi {

/// The cave floor as it shows: its tiles, lasers, receivers and mirrors, the beams with a spark wherever
/// they bounce, stop or arrive, and the drags that carry a mirror to another cell. A second after the drop
/// that brings every beam home it reports the level won; it takes no touches from that drop on.
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 128;
    static constexpr double LASER_THICKNESS = 8;
    static constexpr Seconds MOVE_TIME = 0.2s;

    void init(const Layout& layout);

    const Board& board() const { return *_board; }
    /// As the board was built.
    const Layout& layout() const { return _layout; }
    /// In the order of the board's mirrors.
    const Image& mirror(int index) const { return *_mirrors.at(index); }
    /// The sparks now shown, in board order.
    const std::vector<Ptr<Clip>>& contactMovies() const { return _contactMovies; }

private:
    void build() override;
    void addTiles();
    void addMirror(int index);
    void drawLasersPath();
    void drawPath(const Laser& laser, const std::vector<BeamPoint>& path);
    void addContact(int type, const BeamPoint& point);
    /// Puts the mirror down on the cell under the finger, or says that it must go back.
    std::optional<Point> drop(int index, Point finger);

    Layout _layout;
    std::optional<Board> _board;
    Ptr<Node> _tileLayer;
    Ptr<Shape> _beams;
    Ptr<Node> _pieceLayer;
    std::vector<Ptr<Image>> _mirrors;
    std::vector<Ptr<Clip>> _contactMovies;
    Scope _round{this};
};

}  // namespace velko::vovivizizi
