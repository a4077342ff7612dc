/*
 * Moves a snake over a grid one step at a time and deals fruit and wall blocks into free cells
 * from a ring of candidates. After reset(), steer() only sets the way for the next step(), which
 * does the moving, eating, growing and dying. The body is kept from neck to tail without the head,
 * so a step puts the head's old cell in front and drops the last piece unless the snake is
 * growing.
 */
#include "Board.h"

#include <algorithm>
#include <cstdlib>

namespace velko::snake {
namespace {

constexpr int POOL_MARGIN = 2;

std::optional<Joint> jointOf(Cell segment, Cell towardHead, Cell towardTail) {
    const std::optional<int> head = sideOf(segment, towardHead);
    const std::optional<int> tail = sideOf(segment, towardTail);
    if (!head || !tail || head == tail) return std::nullopt;
    // Opposite sides differ by two. A straight piece keeps the order it is given: head on side 2
    // and tail on 0 make {2, 0}.
    if ((*head + 2) % 4 == *tail) return Joint{*head, *tail};
    // A bend is named by its corner, the lower way first but for the corner of 3 and 0.
    const int first = (*head + 1) % 4 == *tail ? *head : *tail;
    // Head on side 0 and tail on 3 give first = 3 and so {3, 0}, the same as when the two are
    // swapped.
    return Joint{first, (first + 1) % 4};
}

int distance(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row);
}

}  // namespace

std::optional<int> sideOf(Cell from, Cell to) {
    for (const Direction direction : DIRECTIONS) {
        if (from.neighbor(direction) == to) return wayNumber(direction);
    }
    return std::nullopt;
}

std::vector<Cell> Board::candidateCells() {
    std::vector<Cell> cells;
    for (int row = POOL_MARGIN; row < ROWS - POOL_MARGIN; ++row) {
        for (int col = POOL_MARGIN; col < COLS - POOL_MARGIN; ++col) cells.push_back({col, row});
    }
    return cells;
}

void Board::reset(Direction heading) {
    _direction = _facing = heading;
    _head = START;
    _justEaten = 0;
    const Joint straight = isHorizontal(heading) ? Joint{0, 2} : Joint{1, 3};
    _body = {{_head.neighbor(opposite(heading)), straight},
             {_head.neighbor(opposite(heading)).neighbor(opposite(heading)), straight}};
    // placeStuff() avoids the head, body, fruit and walls, so all of them must be renewed before
    // it runs.
    _fruit.reset();
    _walls.clear();
    placeStuff();
}

void Board::steer(Point touch) {
    const Point corner{_head.col * TILE_SIZE, _head.row * TILE_SIZE};
    constexpr double MIDDLE = TILE_SIZE / 2;
    if (isHorizontal(_direction)) {
        _direction = touch.y < corner.y + MIDDLE ? Direction::up : Direction::down;
    } else {
        _direction = touch.x < corner.x + MIDDLE ? Direction::left : Direction::right;
    }
}

Board::Step Board::step() {
    const Cell previous = _head;
    _body.insert(_body.begin(), {_head});
    _head = _head.neighbor(_direction);
    _facing = _direction;

    const bool ate = _fruit == _head;
    if (ate) {
        // Setting the count loses no growth: the next fruit lies at least five steps away, and the
        // count is back at 0 after this step and two more.
        _justEaten = FRUIT_EFFECT;
        _fruit.reset();
        placeStuff();
    }
    _body.front().joint = jointOf(_body[0].cell, _head, _body[1].cell);
    // The tail goes before the collision check, so the head may enter the cell that the tail
    // leaves in this step.
    if (_justEaten == 0) {
        _body.pop_back();
    } else {
        --_justEaten;
    }

    const bool onBody =
        std::ranges::any_of(_body, [this](const Segment& piece) { return piece.cell == _head; });
    if (!isOnField(_head) || onBody || std::ranges::find(_walls, _head) != _walls.end()) {
        _head = previous;
        _body.erase(_body.begin());
        return Step::died;
    }
    return ate ? Step::ate : Step::crawled;
}

bool Board::isTaken(Cell cell) const {
    return cell == _head || _fruit == cell || std::ranges::find(_walls, cell) != _walls.end() ||
           std::ranges::any_of(_body, [cell](const Segment& piece) { return piece.cell == cell; });
}

void Board::placeStuff() {
    _fruit = takeCandidate();
    // The fruit is already stored here, so isTaken() keeps the block off its cell.
    if (const std::optional<Cell> wall = takeCandidate()) _walls.push_back(*wall);
}

// Every candidate goes to the back of the ring, taken or not. A crowded field could refuse them all, and
// then the item is left out rather than sought for ever.
std::optional<Cell> Board::takeCandidate() {
    for (std::size_t tries = 0; tries < _coordPool.size(); ++tries) {
        const Cell cell = _coordPool.next();
        if (!isTaken(cell) && distance(cell, _head) > CLEARANCE) return cell;
    }
    return std::nullopt;
}

}  // namespace velko::snake
