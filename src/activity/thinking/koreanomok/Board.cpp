#include "Board.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace velko::koreanomok {
namespace {

constexpr int WEIGHT_PLAYER = -1;
constexpr int WEIGHT_AI = 1;
constexpr int WEIGHT_AI_1 = -10;
constexpr int WEIGHT_AI_2 = -30;
constexpr int WEIGHT_AI_3 = -75;
constexpr int WEIGHT_AI_3_BLOCK = -40;
constexpr int WEIGHT_AI_4 = -150;
constexpr int WEIGHT_3 = -50;
constexpr int WEIGHT_4 = -100;
constexpr int WEIGHT_AI_5 = -500;

/// A shape of stones in a line's text, and the point under which character it marks.
struct Pattern {
    std::string_view text;
    int target;
};

/// The player's threes and closed fours: the empty end that the computer takes.
constexpr std::array<Pattern, 3> CRITERIA{{{"01110", 0}, {"211110", 5}, {"011112", 0}}};

/// The player's shapes that threaten five, found in a line's text framed by "3" for the board's edges.
constexpr std::array<Pattern, 20> TRICKS{{
    {"011010", 3}, {"010110", 2}, {"211101", 4}, {"111012", 3}, {"211011", 3}, {"110112", 2}, {"210111", 2},
    {"101112", 1}, {"011101", 4}, {"101110", 1}, {"010111", 2}, {"111010", 3}, {"011113", 0}, {"311110", 5},
    {"311101", 4}, {"311011", 3}, {"310111", 2}, {"111013", 3}, {"110113", 2}, {"101113", 1},
}};

/// The four lines through a point: along the row, the column, down-right and down-left.
constexpr std::array<Cell, 4> STEPS{{{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};
constexpr std::array<Cell, 4> DIAGONALS{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

std::vector<Cell> walk(Cell from, Cell step, int rows) {
    std::vector<Cell> line;
    for (Cell cell = from; cell.col >= 0 && cell.col < COLS && cell.row >= 0 && cell.row < rows;
         cell = cell + step)
        line.push_back(cell);
    return line;
}

std::shared_ptr<const std::vector<std::vector<Cell>>> linesOf(int rows) {
    static std::map<int, std::shared_ptr<const std::vector<std::vector<Cell>>>> made;
    if (const auto found = made.find(rows); found != made.end()) return found->second;
    auto lines = std::make_shared<std::vector<std::vector<Cell>>>();
    for (int row = 0; row < rows; ++row) lines->push_back(walk({0, row}, {1, 0}, rows));
    for (int col = 0; col < COLS; ++col) lines->push_back(walk({col, 0}, {0, 1}, rows));
    for (int row = 0; row < rows; ++row) lines->push_back(walk({0, row}, {1, 1}, rows));
    for (int col = 0; col < COLS; ++col) lines->push_back(walk({col, 0}, {1, 1}, rows));
    for (int row = 0; row < rows; ++row) lines->push_back(walk({COLS - 1, row}, {-1, 1}, rows));
    for (int col = 0; col < COLS; ++col) lines->push_back(walk({col, 0}, {-1, 1}, rows));
    return made[rows] = std::move(lines);
}

int runWeight(int length) {
    switch (length) {
        case 1: return WEIGHT_AI_1;
        case 2: return WEIGHT_AI_2;
        case 3: return WEIGHT_AI_3;
        case 4: return WEIGHT_AI_4;
        default: return 0;
    }
}

/// For a run of three or four closed at one end: the weight of its open end.
int closedRunWeight(int length) {
    if (length == 3) return WEIGHT_AI_3_BLOCK;
    return length == 4 ? WEIGHT_AI_4 : 0;
}

}  // namespace

Board::Board(int rows) : _grid(COLS, rows, EMPTY_TILE), _lines(linesOf(rows)) {}

Outcome Board::place(Cell cell, int side) {
    if (at(cell) != EMPTY_TILE) throw std::invalid_argument("a stone on a taken point");
    _grid[cell] = side;
    ++_stones;
    if (completesFive(cell)) return Outcome::won;
    return isFull() ? Outcome::full : Outcome::turnPasses;
}

int Board::runThrough(Cell cell, Cell step) const {
    const int side = at(cell);
    int run = 1;
    for (Cell next = cell + step; at(next) == side; next = next + step) ++run;
    for (Cell next = cell - step; at(next) == side; next = next - step) ++run;
    return run;
}

bool Board::completesFive(Cell cell) const {
    return std::ranges::any_of(STEPS, [&](Cell step) { return runThrough(cell, step) == NO_TO_WIN; });
}

std::string Board::textOf(const std::vector<Cell>& line) const {
    std::string text;
    text.reserve(line.size());
    for (const Cell cell : line) {
        const int stone = at(cell);
        text += stone == PLAYER_TILE ? '1' : stone == ENEMY_TILE ? '2' : '0';
    }
    return text;
}

// A run is rated once, from its first stone, and only while the point before it lies on the board.
void Board::weighRuns(Grid<int>& weights, Cell stone) const {
    for (const Cell step : STEPS) {
        const Cell before = stone - step;
        const int ahead = at(before);
        if (ahead == ENEMY_TILE || ahead == VOID_TILE) continue;
        int length = 1;
        while (at(stone + Cell{step.col * length, step.row * length}) == ENEMY_TILE) ++length;
        if (length >= NO_TO_WIN) continue;
        const Cell after = stone + Cell{step.col * length, step.row * length};
        const int behind = at(after);
        if (ahead == EMPTY_TILE && behind == EMPTY_TILE) {
            weights[before] += runWeight(length);
            weights[after] += runWeight(length);
        } else if (ahead == EMPTY_TILE) {
            weights[before] += closedRunWeight(length);
        } else if (behind == EMPTY_TILE) {
            weights[after] += closedRunWeight(length);
        }
    }
}

// One scan of every line; it counts once for each of the player's stones.
void Board::weighThreats(Grid<int>& weights) const {
    const int times = static_cast<int>(std::ranges::count(_grid, PLAYER_TILE));
    for (const std::vector<Cell>& line : lines()) {
        const std::string text = textOf(line);
        for (const Pattern& pattern : CRITERIA) {
            const std::size_t at = text.find(pattern.text);
            if (at == std::string::npos) continue;
            weights[line[at + pattern.target]] += times * (at == 0 ? WEIGHT_3 : WEIGHT_4);
        }
    }
}

// Only the first line that holds a trick is weighted, but for every trick it holds.
void Board::weighTricks(Grid<int>& weights) const {
    for (const std::vector<Cell>& line : lines()) {
        const std::string text = "3" + textOf(line) + "3";
        bool found = false;
        for (const Pattern& pattern : TRICKS) {
            const std::size_t at = text.find(pattern.text);
            if (at == std::string::npos) continue;
            // The frame's leading "3" counts among the positions.
            weights[line[at + pattern.target - 1]] += WEIGHT_AI_5;
            found = true;
        }
        if (found) return;
    }
}

std::vector<Candidate> Board::candidates() const {
    Grid<int> weights(cols(), rows(), 0);
    for (const Cell stone : _grid.cells()) {
        const int side = at(stone);
        if (side == EMPTY_TILE) continue;
        for (const Cell diagonal : DIAGONALS) {
            if (contains(stone + diagonal))
                weights[stone + diagonal] += side == PLAYER_TILE ? WEIGHT_PLAYER : WEIGHT_AI;
        }
        if (side == ENEMY_TILE) weighRuns(weights, stone);
    }
    if (std::ranges::count(_grid, PLAYER_TILE) > 0) weighThreats(weights);
    weighTricks(weights);
    std::vector<Candidate> candidates;
    for (const Cell cell : _grid.cells()) candidates.push_back({weights[cell], cell});
    std::ranges::stable_sort(candidates, {}, &Candidate::weight);
    return candidates;
}

Cell Board::computerChoice() const {
    for (const Candidate& candidate : candidates()) {
        if (at(candidate.cell) == EMPTY_TILE) return candidate.cell;
    }
    throw std::logic_error("the computer's turn on a full board");
}

}  // namespace velko::koreanomok
