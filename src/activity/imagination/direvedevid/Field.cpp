/*
 * Keeps the state and rules of one field in grids of equal size: which cells lie inside, which
 * still hold a target, and which kind stands where. The constructor shuffles the inside cells into
 * a ring that hands out the targets first and the places of the drops after them. A turn then runs
 * through drop, wayTo, move, lineThrough and remove, and check tells how the level stands
 * afterwards. Since move and remove do not test their arguments, the caller has to keep to that
 * order.
 */
#include "Field.h"

#include <algorithm>
#include <sstream>

#include "app/util/Strings.h"
#include "engine/assets/DataError.h"

namespace velko::direvedevid {
namespace {

constexpr double COST_FREE = 1;
constexpr double COST_BLOCKED = 10000;
constexpr int NONE = -1;
/// Counts of a drop past the third are not used.
constexpr std::size_t USED_PAIRS = 3;

}  // namespace

std::vector<std::string> mapRows(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Blank lines are skipped, so a row that lies wholly outside the field still needs visible
        // characters.
        line = trimmed(line);
        if (!line.empty()) rows.push_back(line);
    }
    // The constructor of Field reads map.front() and indexes each row by the first one's length,
    // so an empty or ragged map has to stop here.
    if (rows.empty()) throw DataError("a level without a map");
    for (const std::string& row : rows) {
        if (row.size() != rows.front().size()) throw DataError("the rows of a map differ in length");
    }
    return rows;
}

// With 3 types and pairs {2, 1} the groups are 0 0 1, then 1 1 0, then 2 2 0.
std::vector<std::vector<int>> dropGroups(int types, const std::vector<int>& pairs) {
    std::vector<std::vector<int>> groups;
    for (int kind = 0; kind < types; ++kind) {
        std::vector<int> group;
        std::vector<int> others;
        for (int other = 0; other < types; ++other) {
            if (other != kind) others.push_back(other);
        }
        for (std::size_t i = 0; i < std::min(pairs.size(), USED_PAIRS); ++i) {
            // at() throws if pairs asks for more kinds than there are, as with 1 type and 2 pairs.
            const int member = i == 0 ? kind : others.at(i - 1);
            group.insert(group.end(), pairs[i], member);
        }
        groups.push_back(group);
    }
    return groups;
}

Field::Field(const Level& level, Random& random)
    : _cols(std::ssize(level.map.front())),
      _rows(std::ssize(level.map)),
      _inside(_cols, _rows, false),
      _targets(_cols, _rows, false),
      _kinds(_cols, _rows, NONE) {
    if (level.types < 1 || level.pairs.empty()) throw DataError("a level without kinds or drops");
    std::vector<Cell> cells;
    for (const Cell cell : _inside.cells()) {
        if (level.map[cell.row][cell.col] != '#') continue;
        _inside[cell] = true;
        cells.push_back(cell);
    }
    // One cell more than the targets is required, so dealing them never goes round the ring and
    // they fall on distinct cells.
    if (std::ssize(cells) <= level.targets) throw DataError("a level with more targets than room");
    random.shuffle(cells);
    _candidates = Ring{cells};
    _combinations = Ring{dropGroups(level.types, level.pairs)};
    for (int i = 0; i < level.targets; ++i) _targets[_candidates.next()] = true;
}

std::optional<int> Field::kindAt(Cell cell) const {
    if (!_kinds.contains(cell) || _kinds[cell] == NONE) return std::nullopt;
    return _kinds[cell];
}

int Field::freeCells() const {
    return std::ranges::count_if(_inside.cells(), [this](Cell cell) { return isFree(cell); });
}

int Field::veggies() const {
    return std::ranges::count_if(_kinds, [](int kind) { return kind != NONE; });
}

int Field::targetsLeft() const {
    return std::ranges::count(_targets, true);
}

std::optional<std::vector<Dropped>> Field::drop() {
    const std::vector<int>& group = _combinations.next();
    // The search below relies on this test to end: the ring holds every inside cell, and each
    // veggie uses up one of the free cells counted here.
    if (freeCells() < std::ssize(group)) return std::nullopt;
    std::vector<Dropped> dropped;
    for (const int kind : group) {
        Cell cell = _candidates.next();
        while (!isFree(cell)) cell = _candidates.next();
        _kinds[cell] = kind;
        dropped.push_back({cell, kind});
    }
    return dropped;
}

double Field::transitionCost(Cell from, Cell to) const {
    const auto cost = [this](Cell cell) { return isFree(cell) ? COST_FREE : COST_BLOCKED; };
    return cost(from) + cost(to);
}

std::optional<std::vector<Cell>> Field::wayTo(Cell from, Cell to) const {
    if (!kindAt(from) || !isFree(to)) return std::nullopt;
    // A free way of four steps costs 10001 + 3 * 2 = 10007, while a first step onto another veggie
    // already costs 20000 and is refused.
    const std::optional<Route> route = Astar(*this, {.allowDiag = false}).search(from, to);
    // The first step leaves the veggie's own cell, which costs as a blocked one; any other costs more still.
    if (!route || route->cost >= 2 * COST_BLOCKED) return std::nullopt;
    return route->cells;
}

void Field::move(Cell from, Cell to) {
    _kinds[to] = std::exchange(_kinds[from], NONE);
}

int Field::runLength(Cell cell, int kind, Cell step) const {
    int length = 0;
    // Beyond the edge or on an empty cell kindAt gives nullopt, which equals no kind, so the run
    // ends there without a bounds test.
    for (Cell next = cell + step; kindAt(next) == kind; next = next + step) ++length;
    return length;
}

// The kind is passed in and the cell's own content is not read, so a cell that an earlier line has
// just emptied can still be asked about.
std::vector<Cell> Field::lineThrough(Cell cell, int kind) const {
    std::vector<Cell> cells{cell};
    for (const auto& [forward, back] :
         {std::pair{Cell{1, 0}, Cell{-1, 0}}, std::pair{Cell{0, 1}, Cell{0, -1}}}) {
        const int ahead = runLength(cell, kind, forward);
        const int behind = runLength(cell, kind, back);
        // Two alike ahead and one behind make a run of 4. A row and a column of three that cross
        // here give 5 cells, as the crossing is listed once.
        if (1 + ahead + behind < LINE) continue;
        for (int i = 1; i <= ahead; ++i)
            cells.push_back({cell.col + forward.col * i, cell.row + forward.row * i});
        for (int i = 1; i <= behind; ++i) cells.push_back({cell.col + back.col * i, cell.row + back.row * i});
    }
    if (cells.size() == 1) cells.clear();
    return cells;
}

void Field::remove(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) {
        _kinds[cell] = NONE;
        _targets[cell] = false;
    }
}

// The order matters: clearing the last target wins even if the field is now empty or nearly full.
LevelEnd Field::check() const {
    if (targetsLeft() == 0) return LevelEnd::won;
    if (veggies() == 0) return LevelEnd::dropNext;
    if (freeCells() < LINE) return LevelEnd::lost;
    return LevelEnd::goOn;
}

}  // namespace velko::direvedevid
