/*
 * Turns the entries of the data file into boards and throws a `DataError` where one breaks a rule.
 * Parsing lays the ground first, then puts the dog and the pieces on it, then reads the inventory
 * and the help. That order matters, because an item is accepted only on a cell that already has
 * ground.
 */
#include "Level.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"

namespace velko::radireva {
namespace {

constexpr int PLAYER = 0;  // among the items, the type of the dog

void require(bool condition, const std::string& rule) {
    if (!condition) throw DataError("in a level, " + rule);
}

Cell readCell(const Json& entry, const Grid<Code>& grid) {
    const Cell cell{entry[0].as<int>(), entry[1].as<int>()};
    require(grid.contains(cell), "every cell must lie on the grid");
    return cell;
}

/// A number that is no piece's counts as plain ground.
Code readPiece(const Json& type) {
    const int number = type.as<int>();
    // The numbers 2 to 13 are kept as they are; the dog's 0 is among those that become ground.
    return number >= WALL_TILE && number <= ESCALATOR_UP_LEFT ? static_cast<Code>(number) : GROUND_TILE;
}

void readItems(const Json& items, Level& level) {
    const Json dog = items[0];
    const Point facing{dog[3].as<int>(), dog[4].as<int>()};
    // With whole coordinates, a length of 1 leaves just the four facings along the grid's axes.
    require(dog[2].as<int>() == PLAYER && facing.length() == 1, "the dog comes first, with its facing");
    level.start = readCell(dog, level.grid);
    level.facing = directionOf(facing);

    // The dog's own entry goes through this loop too, which checks that it stands on ground and
    // leaves its cell unchanged.
    for (const Json& item : items.items()) {
        Code& code = level.grid[readCell(item, level.grid)];
        require(code != EMPTY_TILE, "every item must lie on the ground");
        if (const Code piece = readPiece(item[2]); piece != GROUND_TILE) code = piece;
    }
    // Counted after all items are laid, since a later item on the same cell replaces an earlier
    // piece.
    require(std::ranges::count(level.grid, TELEPORT_TILE) == 1, "there must be one teleport");
}

/// From [type, Korean text, English text]; the last may be missing.
std::string readHelp(const Json& help) {
    const bool hasEnglish = help.items().size() > 2;
    return help[hasEnglish && !isKorean() ? 2 : 1].text();
}

}  // namespace

Level Level::parse(const Json& entry) {
    const int cols = entry["cols"].as<int>();
    const int rows = entry["rows"].as<int>();
    require(cols > 0 && rows > 0, "the grid must have cells");
    // Cells that the tile list doesn't name stay holes.
    Level level{.grid = {cols, rows, EMPTY_TILE}};
    for (const Json& tile : entry["tiles"].items()) level.grid[readCell(tile, level.grid)] = GROUND_TILE;
    readItems(entry["items"], level);
    for (const Json& stuff : entry["stuffs"].items()) {
        const Supply supply{readPiece(stuff[0]), stuff[1].as<int>()};
        // An unknown number has become ground by now, so it is refused here along with teleports,
        // lava and red-cross tiles.
        require(isItem(supply.type) && supply.quantity > 0,
                "the inventory holds walls, arrows and escalators");
        level.stuffs.push_back(supply);
    }
    if (entry.has("help")) level.help = readHelp(entry["help"]);
    return level;
}

std::vector<Level> readLevels() {
    std::vector<Level> levels;
    for (const XmlNode entry : dataXML().children("level")) {
        levels.push_back(
            Level::parse(Json::parse(entry.text(), "level " + std::to_string(levels.size() + 1))));
    }
    return levels;
}

}  // namespace velko::radireva
