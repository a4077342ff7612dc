/*
 * Reads the crystal boards and holds the rules by which the robot moves over them. readField()
 * rejects cells off the board and shared cells, so the rules can count on distinct cells within
 * it. A State is only the robot's cell and a bit mask, and apply() returns a new one, so the run
 * in PlayGround and the search in solve() follow the same rules without sharing any changing
 * state.
 */
#include "Trail.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::cookietrail {
namespace {

constexpr bool isOnBoard(Cell cell) {
    return cell.col >= 0 && cell.col < COLS && cell.row >= 0 && cell.row < ROWS;
}

Cell cellOf(const Json& pair) {
    // The data counts from 1: a pair 8, 6 becomes column 7, row 5, the last cell.
    const Cell cell{pair[0].as<int>() - 1, pair[1].as<int>() - 1};
    if (!isOnBoard(cell)) throw DataError("a cell lies off the crystal board");
    return cell;
}

}  // namespace

Field readField(std::string_view json) {
    const Json level = Json::parse(json, "a crystal board");
    Field field{.robot = cellOf(level["robot"])};
    for (const Json& pair : level["crystals"].items()) {
        const Cell cell = cellOf(pair);
        if (cell == field.robot || std::ranges::find(field.crystals, cell) != field.crystals.end())
            throw DataError("two things lie on one cell of a crystal board");
        field.crystals.push_back(cell);
    }
    // The upper limit also keeps the crystals within the 16 bits of State::mined.
    if (field.crystals.empty() || std::ssize(field.crystals) > Trail::MAX_CRYSTALS)
        throw DataError("a crystal board must hold one to nine crystals");
    return field;
}

std::vector<std::vector<Field>> readLevels() {
    std::vector<std::vector<Field>> levels;
    for (const XmlNode group : dataXML().children("levels")) {
        auto& fields = levels.emplace_back();
        for (const XmlNode level : group.children("level")) fields.push_back(readField(level.text()));
        if (fields.empty()) throw DataError("a level has no crystal board");
    }
    if (std::ssize(levels) < NO_LEVELS) throw DataError("there are too few levels of crystal boards");
    return levels;
}

std::optional<Direction> Trail::heading(Cell from, Cell to) {
    // Rows count downwards. Crystals in between are not looked at here, so a caller must check for
    // them.
    if (from.col == to.col && from.row != to.row) return to.row > from.row ? Direction::down : Direction::up;
    if (from.row == to.row && from.col != to.col)
        return to.col > from.col ? Direction::right : Direction::left;
    return std::nullopt;
}

std::optional<int> Trail::crystalAt(const State& state, Cell cell) const {
    const auto& crystals = _field.crystals;
    for (int crystal = 0; crystal < std::ssize(crystals); ++crystal) {
        if (crystals[crystal] == cell && !isMined(state, crystal)) return crystal;
    }
    return std::nullopt;
}

std::vector<Trail::Move> Trail::moves(const State& state) const {
    std::vector<Move> moves;
    for (int crystal = 0; crystal < std::ssize(_field.crystals); ++crystal) {
        if (isMined(state, crystal)) continue;
        const std::optional<Direction> way = heading(state.robot, _field.crystals[crystal]);
        if (!way) continue;
        // The walk needs no check for the edge, because the crystal sought is itself unmined and
        // in line and stops it at the latest. With the robot in column 0 and crystals in columns 3
        // and 5 of its row, the walk towards 5 ends at 3, so only 3 is a move.
        Cell cell = state.robot.neighbor(*way);
        while (!crystalAt(state, cell)) cell = cell.neighbor(*way);
        if (*crystalAt(state, cell) == crystal) moves.push_back(crystal);
    }
    return moves;
}

Trail::State Trail::apply(const State& state, Move crystal) const {
    const Cell target = _field.crystals.at(crystal);
    // value() throws when the crystal is out of line. From column 1 to crystal 2 in column 4 the
    // way is right, so the robot ends in column 3 and bit 2, worth 4, is set.
    const Direction way = heading(state.robot, target).value();
    return {target.neighbor(opposite(way)), static_cast<std::uint16_t>(state.mined | 1u << crystal)};
}

bool Trail::isSolved(const State& state) const {
    // Five crystals give 32 - 1 = 31, all five bits set.
    return state.mined == (1u << _field.crystals.size()) - 1;
}

std::optional<Direction> Trail::exit(const State& state) const {
    for (const Direction way : {Direction::left, Direction::right, Direction::up, Direction::down}) {
        Cell cell = state.robot.neighbor(way);
        while (isOnBoard(cell) && !crystalAt(state, cell)) cell = cell.neighbor(way);
        // The walk ended past the edge, so no crystal lies that way.
        if (!isOnBoard(cell)) return way;
    }
    return std::nullopt;
}

std::vector<int> solve(const Field& field) {
    const Trail trail(field);
    return solvePuzzle(trail, trail.start()).moves;
}

}  // namespace velko::cookietrail
