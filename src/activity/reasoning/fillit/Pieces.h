#pragma once

#include "Volleys.h"
#include "engine/display/Clip.h"
#include "engine/display/Text.h"

namespace velko::fillit {

/// The side of a cell.
inline constexpr double TILE_SIZE = 96;

constexpr Point cornerOf(Cell cell) {
    return Point{cell.col, cell.row} * TILE_SIZE;
}
constexpr Point centerOf(Cell cell) {
    return cornerOf(cell) + Point{TILE_SIZE, TILE_SIZE} * 0.5;
}

/// The four balloon colours, which also tint the cannons.
enum class Colour { blue, green, red, yellow };
inline constexpr int NO_BALLOONS = 4;

/// A cannon, centred in its cell, with the balloons it has left written on it.
class Cannon : public Node {
public:
    static constexpr std::array<Color, NO_BALLOONS> COLORS{0x0080FF, 0x00C800, 0xFF5706, 0xFFFF00};

    void init(Colour colour, Aim aim, int balloons);
    Colour colour() const { return _colour; }
    Aim aim() const { return _aim; }
    int balloons() const { return _balloons; }
    void setBalloons(int balloons);
    Cell cell() const { return _cell; }
    void setCell(Cell cell) { _cell = cell; }

private:
    void build() override;

    Cell _cell;
    Colour _colour = Colour::blue;
    Aim _aim = Aim::downward;
    int _balloons = 0;
    Ptr<Node> _barrel;
    Ptr<Image> _body;
    Ptr<Text> _count;
};

/// A piglet in the water of its trap, drawn from the middle of its bottom edge; carried off, it hangs from a
/// balloon.
class Piglet : public Node {
public:
    void init(Cell cell);
    Cell cell() const { return _cell; }
    bool isFlying() const { return _flying != nullptr; }
    void fly(Colour colour);

private:
    void build() override;

    Cell _cell;
    Ptr<Clip> _idle;
    Ptr<Clip> _flying;
};

}  // namespace velko::fillit
