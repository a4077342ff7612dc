#pragma once

#include <optional>

#include "Trail.h"
#include "engine/display/Clip.h"

namespace velko::cookietrail {

/// The side of a cell, in board units.
inline constexpr double TILE_SIZE = 128;

constexpr Point centerOf(Cell cell) {
    return Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE;
}

/// The robot, drawn from the point between its feet, near the bottom of its cell.
class Robot : public Node {
public:
    static constexpr double FOOT_Y = 118;

    static constexpr Point footOf(Cell cell) {
        return {(cell.col + 0.5) * TILE_SIZE, cell.row * TILE_SIZE + FOOT_Y};
    }

    Cell cell() const { return _cell; }
    void setCell(Cell cell) { _cell = cell; }
    Direction facing() const { return _facing; }
    /// Shows the clip of that direction.
    void face(Direction direction);

private:
    void build() override;

    Cell _cell;
    Direction _facing = Direction::down;
    std::array<Ptr<Clip>, 4> _clips;  ///< by `Direction`
};

/// A crystal, with the number that the player has given it.
class Crystal : public Node {
public:
    static constexpr Seconds MOVE_TIME = 0.5s;

    /// A fresh crystal on a cell, with the next picture that the activity deals, and no number.
    void reset(Cell cell);
    Cell cell() const { return _cell; }
    /// From 0 in the route; none while it has no number.
    std::optional<int> order() const { return _order; }
    void setOrder(std::optional<int> order);
    bool selected() const { return _order.has_value(); }
    /// Rises, spins and fades out.
    void mine();

private:
    void build() override;

    Cell _cell;
    std::optional<int> _order;
    Ptr<Image> _icon;
    Ptr<Image> _mark;
};

/// The crystal pictures in the order that every board of the activity deals them, from one counter that runs
/// on from deal to deal.
Texture nextCrystalPicture();
std::vector<Texture> crystalPictures();

}  // namespace velko::cookietrail
