#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/view/base/BaseGame.h"
#include "engine/Grid.h"
#include "engine/assets/Json.h"

namespace velko::doviduruvavizi {

/// The way a card points and a rider faces, numbered as the level data numbers them.
enum class Heading { up, right, down, left };

inline constexpr std::array HEADINGS{Heading::up, Heading::right, Heading::down, Heading::left};

constexpr Direction toDirection(Heading heading) {
    return turned(Direction::up, static_cast<int>(heading));
}
/// The next way clockwise: the turn of a tapped card.
constexpr Heading nextHeading(Heading heading) {
    return static_cast<Heading>((static_cast<int>(heading) + 1) % 4);
}

enum class Tile { empty, occupied, bumper };

struct RiderPose {
    Cell cell;
    Heading heading = Heading::left;

    bool operator==(const RiderPose&) const = default;
};

struct BumperPlace {
    Cell cell;
    int hits = 1;
};

/// One board of a level block. Columns and rows count from 0; row 0 is the car park, the rest is road.
struct Level {
    /// Throws a `DataError` at what does not fit.
    static Level parse(const Json& json);

    int cols = 0;
    int rows = 0;
    std::array<RiderPose, 2> riders;
    /// The columns of the two free places in row 0.
    std::array<int, 2> seats{};
    /// How many cards the programme has.
    int instructions = 0;
    std::vector<BumperPlace> bumpers;
    std::string help;
};

/// What one card did to the two riders.
struct Step {
    std::array<bool, 2> moves{};
    std::array<bool, 2> falls{};
    /// The bumpers, by their index in the level, that took a hit.
    std::vector<int> hit;
    /// Only at the end of an attempt: with a fall, with one rider parked alone, or after the last card.
    std::optional<Result> verdict;
};

/// Two riders who carry out the same cards at the same time. Both must park in the two free places at the
/// last card; a rider who drives off the road falls, and a bumper stops a rider until it has been hit enough.
class Board {
public:
    explicit Board(const Level& level);

    /// Carries out the next card. The attempt must still be open.
    Step step(Heading heading);
    /// Whether no card can be carried out any more.
    bool isOver() const { return _over; }
    /// Of the last card, or of the attempt that ended early.
    std::optional<Result> verdict() const { return _verdict; }

    const Level& level() const { return _level; }
    const RiderPose& rider(int index) const { return _riders.at(index); }
    /// Hits left, by the bumper's index in the level; 0 for one that has gone.
    int hitsLeft(int bumper) const { return _hits.at(bumper); }
    int cardsDone() const { return _cardsDone; }
    Tile tile(Cell cell) const { return _grid[cell]; }

    /// What the search tells states apart by.
    bool operator==(const Board& other) const {
        return _riders == other._riders && _hits == other._hits && _cardsDone == other._cardsDone &&
               _over == other._over && _verdict == other._verdict;
    }
    std::size_t hash() const;

private:
    bool canMove(const RiderPose& rider, Heading heading) const;
    bool wouldFall(const RiderPose& rider, Heading heading) const;
    bool isParked(const RiderPose& rider) const { return rider.cell.row == 0; }
    void hitBumper(Cell cell, Step& step);
    Result judge() const;

    Level _level;
    Grid<Tile> _grid;
    std::array<RiderPose, 2> _riders;
    std::vector<int> _hits;
    int _cardsDone = 0;
    bool _over = false;
    std::optional<Result> _verdict;
};

}  // namespace velko::doviduruvavizi
