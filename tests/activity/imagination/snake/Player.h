#pragma once

#include <algorithm>
#include <deque>
#include <queue>

#include "activity/imagination/snake/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::snake {

/// Where the snake should go next: along the shortest way to the fruit when it could still reach its own tail
/// from there, or else into the largest open space.
class Planner {
public:
    explicit Planner(const Board& board) : _board(board) {
        for (const Segment& segment : board.body()) _body.push_back(segment.cell);
    }

    std::optional<Direction> next() const {
        if (const auto way = towardFruit()) return way;
        std::optional<Direction> best;
        int bestRoom = -1;
        for (const Direction direction : DIRECTIONS) {
            const Cell cell = _board.head().neighbor(direction);
            if (isBlocked(cell, _body, _board.growing())) continue;
            int room = roomAround(cell);
            if (reachesTail(cell, movedOn())) room += COLS * ROWS;
            if (room > bestRoom) {
                bestRoom = room;
                best = direction;
            }
        }
        return best;
    }

private:
    using Body = std::deque<Cell>;

    bool isBlocked(Cell cell, const Body& body, int growing) const {
        if (!Board::isOnField(cell) || std::ranges::find(_board.walls(), cell) != _board.walls().end())
            return true;
        // The tail moves away in the step in which the head arrives, unless the snake grows.
        const auto end = growing > 0 || body.empty() ? body.end() : body.end() - 1;
        return std::find(body.begin(), end, cell) != end;
    }

    /// The first steps of the shortest way from a cell to a goal, all cells of the body blocked as they
    /// stand now.
    std::vector<Cell> route(Cell from, Cell to, const Body& body, int growing) const {
        Grid<std::optional<Cell>> cameFrom(COLS, ROWS);
        std::queue<Cell> open;
        open.push(from);
        cameFrom[from] = from;
        while (!open.empty()) {
            const Cell cell = open.front();
            open.pop();
            if (cell == to) break;
            for (const Direction direction : DIRECTIONS) {
                const Cell next = cell.neighbor(direction);
                if (next != to && isBlocked(next, body, growing)) continue;
                if (!Board::isOnField(next) || cameFrom[next]) continue;
                cameFrom[next] = cell;
                open.push(next);
            }
        }
        if (!Board::isOnField(to) || !cameFrom[to]) return {};
        std::vector<Cell> path;
        for (Cell cell = to; cell != from; cell = *cameFrom[cell]) path.insert(path.begin(), cell);
        return path;
    }

    std::optional<Direction> towardFruit() const {
        if (!_board.fruit()) return std::nullopt;
        const std::vector<Cell> path = route(_board.head(), *_board.fruit(), _body, _board.growing());
        if (path.empty()) return std::nullopt;
        // Where the snake lies once it has eaten, three segments longer.
        Body body = _body;
        Cell head = _board.head();
        int growing = _board.growing();
        for (const Cell cell : path) {
            body.push_front(head);
            head = cell;
            if (growing > 0) {
                --growing;
            } else {
                body.pop_back();
            }
        }
        if (route(head, body.back(), body, FRUIT_EFFECT).empty() &&
            roomAround(path.front()) < 3 * std::ssize(body)) {
            return std::nullopt;
        }
        return directionTo(_board.head(), path.front());
    }

    /// The body once the head has taken one more step.
    Body movedOn() const {
        Body body = _body;
        body.push_front(_board.head());
        if (_board.growing() == 0) body.pop_back();
        return body;
    }

    bool reachesTail(Cell head, const Body& body) const {
        return !body.empty() && !route(head, body.back(), body, _board.growing()).empty();
    }

    /// The cells that can be reached from there, the body blocked as it stands.
    int roomAround(Cell from) const {
        Grid<bool> seen(COLS, ROWS);
        std::queue<Cell> open;
        open.push(from);
        seen[from] = true;
        int count = 0;
        while (!open.empty()) {
            const Cell cell = open.front();
            open.pop();
            ++count;
            for (const Direction direction : DIRECTIONS) {
                const Cell next = cell.neighbor(direction);
                if (isBlocked(next, _body, _board.growing()) || next == _board.head() || seen[next]) continue;
                seen[next] = true;
                open.push(next);
            }
        }
        return count;
    }

    static Direction directionTo(Cell from, Cell to) {
        for (const Direction direction : DIRECTIONS) {
            if (from.neighbor(direction) == to) return direction;
        }
        return Direction::right;
    }

    const Board& _board;
    Body _body;
};

/// Steers right after each step, so that its touch is judged before the next one.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// A touch this far from the head's middle, on the side it should turn to.
    static constexpr double REACH = 48;

    /// Where a touch turns the snake of that game towards that way, on the stage.
    static Point touchFor(const Game& game, Direction way) {
        const Cell head = game.board().head();
        const Point middle{(head.col + 0.5) * TILE_SIZE, (head.row + 0.5) * TILE_SIZE};
        const Point spot = game.field().toStage(middle + unitVector(way) * REACH);
        return stageRect().inflated(-2).clamp(spot);
    }

private:
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        const int steps = game.steps();
        const std::optional<Direction> way = Planner(game.board()).next();
        if (way && *way != game.board().direction() && *way != opposite(game.board().direction())) {
            driver.tap(touchFor(game, *way));
        }
        driver.waitUntil([&] { return game.steps() != steps || !game.isPlaying(); });
    }
};

}  // namespace velko::snake
