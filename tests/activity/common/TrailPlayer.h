#pragma once

#include <algorithm>
#include <optional>

#include "activity/common/TrailBoard.h"
#include "drive/Driver.h"

namespace velko {

/// Whether the pair of a type lies on its kept path, joined.
inline bool isLaid(const TrailBoard& board, int type) {
    const std::vector<Cell>& path = board.solution().at(type);
    if (!board.ends()[2 * type].connected) return false;
    return std::all_of(path.begin() + 1, path.end() - 1,
                       [&](Cell cell) { return board.at(cell) == TrailBoard::PIPE + type; });
}

/// How many pairs lie on their kept paths.
inline int laidPairs(const TrailBoard& board) {
    int laid = 0;
    for (int type = 0; type < board.pairs(); ++type) laid += isLaid(board, type);
    return laid;
}

/// The stage points of a path as a board shows it; `Shown` has `stageCenter(Cell)`.
template <class Shown>
std::vector<Point> pointsOf(const Shown& playground, const std::vector<Cell>& path) {
    std::vector<Point> points;
    for (const Cell cell : path) points.push_back(playground.stageCenter(cell));
    return points;
}

/// One turn of a player that lays the kept solution: draws the kept path of the first pair that is not laid
/// on it and whose way is free of other trails, at `cellTime` a cell; where every such way is blocked, taps
/// an end of the pair in the way, which takes that pair's trail away. `Shown` has `board()`, `takesTouches()`
/// and `stageCenter(Cell)`.
template <class Shown>
void layKeptTrail(Driver& driver, const Shown& playground, Seconds cellTime) {
    if (!playground.takesTouches()) return;
    const TrailBoard& board = playground.board();
    std::optional<int> blocked;
    for (int type = 0; type < board.pairs(); ++type) {
        if (isLaid(board, type)) continue;
        const std::vector<Cell>& path = board.solution()[type];
        const auto other = std::find_if(path.begin() + 1, path.end() - 1, [&](Cell cell) {
            return board.at(cell) != TrailBoard::EMPTY && board.at(cell) != TrailBoard::PIPE + type;
        });
        if (other != path.end() - 1) {
            if (!blocked) blocked = board.at(*other) - TrailBoard::PIPE;
            continue;
        }
        driver.drag(cellTime * std::ssize(path), pointsOf(playground, path));
        return;
    }
    if (blocked) driver.tap(playground.stageCenter(board.solution()[*blocked].front()));
}

}  // namespace velko
