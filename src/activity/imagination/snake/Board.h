#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::snake {

/// Side of a cell, in units.
inline constexpr int TILE_SIZE = 32;
inline constexpr int COLS = 24;
inline constexpr int ROWS = 16;
/// Segments gained per fruit; a fruit is worth ten points for each.
inline constexpr int FRUIT_EFFECT = 3;
inline constexpr int FRUIT_SCORE = FRUIT_EFFECT * 10;

/// This game numbers the ways from the left, clockwise: 0 left, 1 up, 2 right, 3 down. Its pictures are
/// named by these numbers.
constexpr int wayNumber(Direction direction) {
    return (static_cast<int>(direction) + 2) & 3;
}

/// The way number of the side of `from` on which `to` lies, if it is a neighbour.
std::optional<int> sideOf(Cell from, Cell to);

/// How a body segment is drawn: the sides of its cell that it joins, in way numbers. A straight segment
/// names the side towards the head first; a bend always names the same pair for its corner, whichever way it
/// is passed. A segment whose neighbours lie on one side has none.
struct Joint {
    int first;
    int second;

    constexpr bool operator==(const Joint&) const = default;
};

struct Segment {
    Cell cell;
    std::optional<Joint> joint;
};

/// The snake on its walled field: one step at a time in the way it was last steered. Each fruit makes it
/// three segments longer and adds a wall block; the snake dies when its head leaves the field or runs into
/// its own body or a wall block.
class Board {
public:
    enum class Step { crawled, ate, died };

    /// Deals the cells where fruit and walls may go in this order, over and over, from one board to the next.
    explicit Board(std::vector<Cell> candidates) : _coordPool(std::move(candidates)) {}

    /// The cells where fruit and walls may go, two clear of the frame, row by row.
    static std::vector<Cell> candidateCells();

    /// A new snake of three pieces in the middle, moving `heading`, with one fruit and one wall block.
    void reset(Direction heading);
    /// A touch at a point of the field, in units from its top-left corner, turns the snake to that side of
    /// its head. It is judged against the way that the touch before it set, so two in one step can reverse
    /// the snake.
    void steer(Point touch);
    Step step();

    Cell head() const { return _head; }
    /// The way the snake goes at the next step.
    Direction direction() const { return _direction; }
    /// The way the head was going at the last step, which its picture shows.
    Direction facing() const { return _facing; }
    /// From the neck to the tail.
    const std::vector<Segment>& body() const { return _body; }
    std::optional<Cell> fruit() const { return _fruit; }
    const std::vector<Cell>& walls() const { return _walls; }
    /// Segments still to be gained, during which the tail stays where it is.
    int growing() const { return _justEaten; }

    static bool isOnField(Cell cell) {
        return cell.col >= 0 && cell.col < COLS && cell.row >= 0 && cell.row < ROWS;
    }
    /// Whether a piece of the snake, a wall block or the fruit lies there.
    bool isTaken(Cell cell) const;

    /// The head starts here.
    static constexpr Cell START{12, 8};
    /// Fruit and walls keep more than this many cells, counted along rows and columns, from the head.
    static constexpr int CLEARANCE = 4;

private:
    void placeStuff();
    std::optional<Cell> takeCandidate();

    Ring<Cell> _coordPool;
    Cell _head = START;
    Direction _direction = Direction::right;
    Direction _facing = Direction::right;
    std::vector<Segment> _body;
    std::optional<Cell> _fruit;
    std::vector<Cell> _walls;
    int _justEaten = 0;
};

}  // namespace velko::snake
