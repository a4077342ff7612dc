/*
 * Decides what the dog does next from the grid and its own state, and leaves showing it to the
 * caller. `depart` picks a target or turns, and `arrive` makes that target the position and reacts
 * to its tile.
 */
#include "Dog.h"

namespace velko::radireva {
namespace {

/// What lies off the board is like a hole.
Code codeAt(const Grid<Code>& grid, Cell cell) {
    return grid.contains(cell) ? grid[cell] : EMPTY_TILE;
}

}  // namespace

Dog::Act Dog::depart(const Grid<Code>& grid) {
    const Cell ahead = position.neighbor(orientation);
    const Code code = codeAt(grid, ahead);
    if (code == EMPTY_TILE || code == WALL_TILE) return turn();
    target = ahead;
    return Act::jump;
}

Dog::Act Dog::arrive(const Grid<Code>& grid) {
    position = target;
    const Code code = grid[position];
    if (code == TELEPORT_TILE) return Act::win;
    if (code == LAVA_TILE) return Act::lose;
    if (isEscalator(code)) return escalate(grid);
    if (isArrow(code)) orientation = headingOf(code);
    // An arrow or a red-cross tile gives no landing: the act returned is already the jump or turn
    // that follows.
    return isArrow(code) || code == IMPOSSIBLE_TILE ? depart(grid) : Act::land;
}

Dog::Act Dog::turn() {
    orientation = turned(orientation, 1);
    return Act::turn;
}

Dog::Act Dog::escalate(const Grid<Code>& grid) {
    const Cell beyond = position.neighbor(headingOf(grid[position]));
    const Code code = codeAt(grid, beyond);
    if (code == EMPTY_TILE) return turn();
    // Blocked by a wall, the dog walks off in its own orientation, not the escalator's.
    if (code == WALL_TILE) return depart(grid);
    target = beyond;
    return Act::ride;
}

}  // namespace velko::radireva
