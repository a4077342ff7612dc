#pragma once

#include <string>
#include <vector>

#include "engine/Grid.h"

namespace velko {
class Json;
}

namespace velko::radireva {

/// What a cell holds. The numbers are those of the data file.
enum Code {
    EMPTY_TILE,  ///< a hole
    GROUND_TILE,
    WALL_TILE,
    TELEPORT_TILE,
    IMPOSSIBLE_TILE,  ///< can be walked over, but takes no item
    LAVA_TILE,
    ARROW_DOWN_RIGHT,
    ARROW_DOWN_LEFT,
    ARROW_UP_RIGHT,
    ARROW_UP_LEFT,
    ESCALATOR_DOWN_RIGHT,
    ESCALATOR_DOWN_LEFT,
    ESCALATOR_UP_RIGHT,
    ESCALATOR_UP_LEFT,
};

constexpr bool isArrow(Code code) {
    return code >= ARROW_DOWN_RIGHT && code <= ARROW_UP_LEFT;
}
constexpr bool isEscalator(Code code) {
    return code >= ESCALATOR_DOWN_RIGHT;
}
/// Whether an inventory may hold it.
constexpr bool isItem(Code code) {
    return code == WALL_TILE || isArrow(code) || isEscalator(code);
}

/// Where an arrow or escalator points. Directions are those of the grid, whose right shows as down-right.
constexpr Direction headingOf(Code code) {
    constexpr std::array HEADINGS{Direction::right, Direction::down, Direction::up, Direction::left};
    return HEADINGS[(code - ARROW_DOWN_RIGHT) % HEADINGS.size()];
}

/// A board as it is dealt.
struct Level {
    struct Supply {
        Code type;
        int quantity;
    };

    Grid<Code> grid;
    Cell start;
    Direction facing;
    std::vector<Supply> stuffs;
    std::string help;  ///< in the current language; empty for none

    /// Throws a `DataError` at an entry that cannot be played.
    static Level parse(const Json& entry);
};

/// All entries of the data file.
std::vector<Level> readLevels();

}  // namespace velko::radireva
