/*
 * Reads and checks the boards, then works out volleys on plain bit masks without touching a piece
 * on screen. readLevel() rejects bad data up front, so the rules don't check cells or counts
 * again. A search begins at start(), asks moves() which cannons remain and gets a new state from
 * apply(), which leaves its argument unchanged, so earlier states can be kept and compared.
 */
#include "Volleys.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::fillit {
namespace {

// One bit each in State: 32 traps fill piglets and 16 cannons fill fired, so a higher limit needs
// a wider mask.
constexpr int MAX_TRAPS = 32;
constexpr int MAX_CANNONS = 16;

}  // namespace

Level readLevel(std::string_view json) {
    const Json data = Json::parse(json, "a balloon board");
    Level level{.rows = data["rows"].as<int>(), .cols = data["cols"].as<int>()};
    std::vector<Cell> taken;
    const auto cellOf = [&](const Json& item) {
        // The data gives the row before the column while Cell takes the column first: an item
        // starting 2, 5 is column 5, row 2.
        const Cell cell{item[1].as<int>(), item[0].as<int>()};
        if (cell.col < 0 || cell.col >= level.cols || cell.row < 0 || cell.row >= level.rows)
            throw DataError("a piece lies off its balloon board");
        if (std::ranges::find(taken, cell) != taken.end()) throw DataError("two pieces share a cell");
        taken.push_back(cell);
        return cell;
    };
    for (const Json& trap : data["traps"].items()) level.traps.push_back(cellOf(trap));
    for (const Json& cannon : data["cannons"].items()) {
        const int aim = cannon[2].as<int>();
        const int balloons = cannon[3].as<int>();
        if (aim < 0 || aim > 3) throw DataError("a cannon aims nowhere");
        if (balloons < 1 || balloons > Volleys::MAX_BALLOONS)
            throw DataError("a cannon holds 1 to 5 balloons");
        level.cannons.push_back({cellOf(cannon), static_cast<Aim>(aim), balloons});
    }
    if (level.traps.empty() || level.cannons.empty() || std::ssize(level.traps) > MAX_TRAPS ||
        std::ssize(level.cannons) > MAX_CANNONS)
        throw DataError("a balloon board of too few or too many pieces");
    return level;
}

std::vector<std::vector<Level>> readLevels() {
    std::vector<std::vector<Level>> levels;
    for (const XmlNode group : dataXML().children("levels")) {
        auto& boards = levels.emplace_back();
        for (const XmlNode level : group.children("level")) boards.push_back(readLevel(level.text()));
        if (boards.empty()) throw DataError("a level has no balloon board");
    }
    if (std::ssize(levels) < NO_LEVELS) throw DataError("there are too few levels of balloon boards");
    return levels;
}

Cell ahead(Cell cell, Aim aim) {
    switch (aim) {
        case Aim::downward: return {cell.col, cell.row + 1};
        case Aim::leftward: return {cell.col - 1, cell.row};
        case Aim::upward: return {cell.col, cell.row - 1};
        case Aim::rightward: return {cell.col + 1, cell.row};
    }
    return cell;
}

Volleys::Volleys(Level level) : _level(std::move(level)) {}

Volleys::State Volleys::start() const {
    // The shift is done in 64 bits because 32 traps would overflow a 32-bit one; three traps give
    // 8 - 1 = 7, which has three bits set.
    return {.piglets = static_cast<std::uint32_t>((std::uint64_t{1} << _level.traps.size()) - 1)};
}

bool Volleys::isOnBoard(Cell cell) const {
    return cell.col >= 0 && cell.col < _level.cols && cell.row >= 0 && cell.row < _level.rows;
}

std::optional<int> Volleys::firstPiglet(const State& state, Cell from, Aim aim) const {
    // Starts beyond the cannon's own cell and stops at the edge. Other cannons and emptied traps
    // on the line don't block the balloon.
    for (Cell cell = ahead(from, aim); isOnBoard(cell); cell = ahead(cell, aim)) {
        const auto trap = std::ranges::find(_level.traps, cell);
        if (trap == _level.traps.end()) continue;
        const int index = static_cast<int>(trap - _level.traps.begin());
        if ((state.piglets >> index & 1) != 0) return index;
    }
    return std::nullopt;
}

std::vector<Volleys::Move> Volleys::moves(const State& state) const {
    std::vector<Move> moves;
    // A lost state offers no moves, so a search goes no further from it.
    if (state.lost) return moves;
    for (int cannon = 0; cannon < std::ssize(_level.cannons); ++cannon) {
        if ((state.fired >> cannon & 1) == 0) moves.push_back(cannon);
    }
    return moves;
}

Volleys::State Volleys::apply(const State& state, Move cannon) const {
    const CannonSpot& spot = _level.cannons.at(cannon);
    State next = state;
    next.fired |= static_cast<std::uint16_t>(1u << cannon);
    for (int balloon = 0; balloon < spot.balloons; ++balloon) {
        // Looks along the line afresh for each balloon, as the one before has cleared its bit.
        // Three balloons towards two piglets take both, then the third finds none and marks the
        // state lost.
        const std::optional<int> piglet = firstPiglet(next, spot.cell, spot.aim);
        if (!piglet) {
            next.lost = true;
            return next;
        }
        next.piglets &= ~(1u << *piglet);
    }
    return next;
}

std::vector<int> solve(const Level& level) {
    const Volleys volleys(level);
    return solvePuzzle(volleys, volleys.start()).moves;
}

}  // namespace velko::fillit
