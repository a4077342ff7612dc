/*
 * Reads boards of numbers from JSON and works out sweeps on a plain list of cell values. Parsing
 * rejects bad blocks, so the rules can index a level's cells without checking them again. A state
 * comes from a level, its open moves are listed, and applying one gives a new state until no
 * number is left; the rules themselves hold just the board's size.
 */
#include "Board.h"

#include <algorithm>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::zeronumbers {
Level Level::parse(std::string_view text) {
    const Json json = Json::parse(text, "a board of numbers");
    Level level{json["rows"].as<int>(), json["cols"].as<int>(), {}};
    if (level.rows < 1 || level.cols < 1) throw DataError("a board of numbers has no cells");
    for (const Json& entry : json["blocks"].items()) {
        const Block block{entry[0].as<int>(), entry[1].as<int>(), entry[2].as<int>()};
        const bool onBoard =
            block.row >= 0 && block.row < level.rows && block.col >= 0 && block.col < level.cols;
        if (!onBoard || block.value < 1) throw DataError("a number off its board, or below 1");
        const bool taken = std::ranges::any_of(level.blocks, [&block](const Block& other) {
            return other.row == block.row && other.col == block.col;
        });
        if (taken) throw DataError("two numbers on one cell");
        level.blocks.push_back(block);
    }
    return level;
}

std::vector<Level> Level::readAll(XmlNode data) {
    std::vector<Level> levels;
    for (const XmlNode element : data.children("level")) levels.push_back(parse(element.text()));
    if (levels.empty()) throw DataError("there is no board of numbers");
    return levels;
}

Sweeps::State Sweeps::start(const Level& level) const {
    State cells(static_cast<std::size_t>(_rows * _cols), 0);
    // A Cell takes the column first, a Block the row first, hence the swap. With 3 columns, a
    // block at row 1, column 2 lands at index 1 * 3 + 2 = 5.
    for (const Block& block : level.blocks) cells[index({block.col, block.row})] = block.value;
    return cells;
}

std::optional<Cell> Sweeps::target(const Sweep& sweep) const {
    const Cell to = sweep.from.neighbor(sweep.direction);
    if (to.row < 0 || to.row >= _rows || to.col < 0 || to.col >= _cols) return std::nullopt;
    return to;
}

std::vector<Sweep> Sweeps::moves(const State& state) const {
    std::vector<Sweep> sweeps;
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _cols; ++col) {
            const Cell from{col, row};
            if (state[index(from)] == 0) continue;
            for (const Direction direction : DIRECTIONS) {
                const Sweep sweep{from, direction};
                const auto to = target(sweep);
                // Two neighbouring numbers give two sweeps, one from either side, because the sum
                // ends up on a different cell.
                if (to && state[index(*to)] != 0) sweeps.push_back(sweep);
            }
        }
    }
    return sweeps;
}

Sweeps::State Sweeps::apply(const State& state, const Sweep& sweep) const {
    State next = state;
    int& from = next[index(sweep.from)];
    // The sweep must come from moves, or at least stay on the board, since the target is
    // dereferenced unchecked. The neighbour is worked out before the swept cell is emptied: 3 onto
    // 5 leaves 8, 3 onto 3 leaves 0.
    int& onto = next[index(*target(sweep))];
    onto = from == onto ? 0 : from + onto;
    from = 0;
    return next;
}

bool Sweeps::isSolved(const State& state) const {
    return std::ranges::all_of(state, [](int value) { return value == 0; });
}

}  // namespace velko::zeronumbers
