/*
 * Reads a level from JSON, rejecting bad data with a DataError, and plays its cards out on a
 * board. Each step sends both riders the same way: moves and falls are worked out from the
 * positions before the card, then applied, then bumpers take their hits and the result is judged.
 * The grid decides what blocks a rider, so it has to follow the hit counts. Equality and hash let
 * a search recognise a state it has met.
 */
#include "Board.h"

#include <algorithm>

#include "activity/common/PuzzleSearch.h"

namespace velko::doviduruvavizi {
namespace {

// The error text in Level::parse spells this limit out, so the two must change together.
constexpr int MAX_INSTRUCTIONS = 12;

// Column first, then row: [2, 1] is column 2, row 1.
Cell cellOf(const Json& pair) {
    return {pair[0].as<int>(), pair[1].as<int>()};
}

Heading headingOf(int number) {
    // Checked before the cast, which would accept any number and yield a heading that has no name.
    if (number < 0 || number > 3) throw DataError("a heading is 0 to 3");
    return static_cast<Heading>(number);
}

}  // namespace

Level Level::parse(const Json& json) {
    Level level;
    level.cols = json["cols"].as<int>();
    level.rows = json["rows"].as<int>();
    if (level.cols < 2 || level.rows < 2) throw DataError("a board needs two columns and two rows");
    const Grid<char> board(level.cols, level.rows);
    // Row 0 is the car park, so on a board of three rows only rows 1 and 2 pass.
    const auto inRoad = [&](Cell cell) { return board.contains(cell) && cell.row > 0; };

    const std::vector<Json> riders = json["riders"].items();
    if (riders.size() != 2) throw DataError("a board has two riders");
    for (int i = 0; i < 2; ++i) {
        level.riders[i] = {cellOf(riders[i]), headingOf(riders[i][2].as<int>())};
        if (!inRoad(level.riders[i].cell)) throw DataError("a rider starts on the road");
    }
    const auto seats = json["seats"].as<std::vector<int>>();
    if (seats.size() != 2 || seats[0] == seats[1]) throw DataError("a car park has two free places");
    for (int i = 0; i < 2; ++i) {
        if (seats[i] < 0 || seats[i] >= level.cols) throw DataError("a free place lies outside the board");
        level.seats[i] = seats[i];
    }
    level.instructions = json["instructions"].as<int>();
    if (level.instructions < 1 || level.instructions > MAX_INSTRUCTIONS) {
        throw DataError("a programme has 1 to 12 cards");
    }
    if (json.has("bumpers")) {
        for (const Json& entry : json["bumpers"].items()) {
            // The third number is the hits: [3, 2, 1] is a bumper at column 3, row 2, gone after
            // one hit.
            const BumperPlace bumper{cellOf(entry), entry[2].as<int>()};
            if (!inRoad(bumper.cell) || bumper.hits < 1) throw DataError("a bumper stands on the road");
            level.bumpers.push_back(bumper);
        }
    }
    level.help = json.valueOr<std::string>("help", "");
    return level;
}

Board::Board(const Level& level)
    : _level(level), _grid(level.cols, level.rows, Tile::empty), _riders(level.riders) {
    for (int col = 0; col < level.cols; ++col) {
        if (std::ranges::find(level.seats, col) == level.seats.end()) _grid[{col, 0}] = Tile::occupied;
    }
    for (const BumperPlace& bumper : level.bumpers) {
        _grid[bumper.cell] = Tile::bumper;
        // Pushed in the level's order, so an index into _hits is also the index into
        // level.bumpers.
        _hits.push_back(bumper.hits);
    }
}

// Looks at the tile alone and not at the other rider, so both may come to stand on one cell.
bool Board::canMove(const RiderPose& rider, Heading heading) const {
    const Cell next = rider.cell.neighbor(toDirection(heading));
    return _grid.contains(next) && _grid[next] == Tile::empty;
}

// The top edge stops a rider like a wall; the other three edges are cliffs.
bool Board::wouldFall(const RiderPose& rider, Heading heading) const {
    // This holds in the car park too: a rider in row 0, column 0 falls on a card to the left.
    const Cell next = rider.cell.neighbor(toDirection(heading));
    return next.row == _level.rows || next.col < 0 || next.col == _level.cols;
}

Step Board::step(Heading heading) {
    Step step;
    // Both riders are worked out before anything changes, so neither one's move or hit affects the
    // other on the same card.
    for (int i = 0; i < 2; ++i) {
        step.moves[i] = canMove(_riders[i], heading);
        step.falls[i] = !step.moves[i] && wouldFall(_riders[i], heading);
    }
    ++_cardsDone;
    if (step.falls[0] || step.falls[1]) {
        // Only who falls turns; the other waits where it is.
        for (int i = 0; i < 2; ++i) {
            if (step.falls[i]) _riders[i].heading = heading;
        }
        // One fall ends the attempt for both, so a move found for the other rider is withdrawn.
        step.moves = {};
        _over = true;
        _verdict = step.verdict = FAIL;
        return step;
    }
    for (int i = 0; i < 2; ++i) {
        // A blocked rider still turns to face the card's way.
        _riders[i].heading = heading;
        if (step.moves[i]) _riders[i].cell = _riders[i].cell.neighbor(toDirection(heading));
    }
    // A bumper with one hit left still stops the rider on this card; the way is open from the next
    // card on.
    for (int i = 0; i < 2; ++i) {
        if (!step.moves[i] && !isParked(_riders[i]))
            hitBumper(_riders[i].cell.neighbor(toDirection(heading)), step);
    }
    // Renewed after every card, while step.verdict stays empty until the attempt ends.
    _verdict = judge();
    // Two riders parked early do not end the attempt: the remaining cards are still carried out
    // and can drive them out again.
    const bool alone = isParked(_riders[0]) != isParked(_riders[1]);
    _over = alone || _cardsDone == _level.instructions;
    if (_over) step.verdict = _verdict;
    return step;
}

void Board::hitBumper(Cell cell, Step& step) {
    if (!_grid.contains(cell) || _grid[cell] != Tile::bumper) return;
    for (int i = 0; i < std::ssize(_level.bumpers); ++i) {
        if (_level.bumpers[i].cell != cell || _hits[i] == 0) continue;
        step.hit.push_back(i);
        // Emptying the tile is what lets canMove pass a rider through.
        if (--_hits[i] == 0) _grid[cell] = Tile::empty;
        return;
    }
}

Result Board::judge() const {
    const auto [first, second] = _riders;
    if (!isParked(first) || !isParked(second)) return FAIL;
    // Either rider may take either place: with seats 1 and 3, columns 3 and 1 pass. Occupied
    // places cannot be entered, so what fails here is both riders in the same place.
    const bool seated =
        std::ranges::is_permutation(std::array{first.cell.col, second.cell.col}, _level.seats);
    return resultOf(seated);
}

// Headings and verdict are left out although equality compares them; equal boards still hash
// alike, and states differing only there merely collide.
std::size_t Board::hash() const {
    return hashOf(_riders[0].cell, _riders[1].cell, _hits, _cardsDone, _over);
}

}  // namespace velko::doviduruvavizi
