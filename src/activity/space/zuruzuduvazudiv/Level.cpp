/*
 * Turns the activity's level data into checked Level values. readAll walks the XML level elements
 * and hands the JSON text of each to read, which parses it for readLevel. That one first works out
 * the piggy's row, since home, the zones and the ledges are measured from it. It throws a
 * DataError at the first thing that does not fit, so a Level that comes back has passed all the
 * tests here.
 */
#include "Level.h"

#include "Board.h"
#include "Obstacles.h"
#include "engine/assets/Json.h"

namespace velko::zuruzuduvazudiv {
namespace {

/// Whether a block of cells lies on the board between its side walls.
bool fits(Cell corner, int cols, int rows, int boardRows) {
    // Columns 0 and COLS - 1 are the walls, so a block may take columns 1 to COLS - 2.
    return cols > 0 && rows > 0 && corner.col >= 1 && corner.col + cols <= Board::COLS - 1 &&
           corner.row >= 0 && corner.row + rows <= boardRows;
}

Level readLevel(const Json& json, int boardRows, const std::string& origin) {
    const auto refuse = [&origin](const std::string& what) { throw DataError(origin + ": " + what); };
    Level level{.piggy = json["piggy"].as<int>(),
                .home = json["home"].as<int>(),
                .speed = json["speed"].as<double>()};
    const int piggyRow = Board::MIN_ROW + level.piggy;
    const int homeRow = piggyRow + level.home;
    // To fits the top of the board is row 0, so a negative value gets its own test to keep the
    // stand from rising above MIN_ROW.
    if (level.piggy < 0 || !fits({1, piggyRow}, 1, 2, boardRows))
        refuse("the piggy's stand is off the board");
    if (!fits({Board::COLS - 3, homeRow}, 2, 2, boardRows)) refuse("home is off the board");
    if (level.speed <= 0) refuse("the piggy needs a speed");

    for (const Json& zone : json["canvas"].items()) {
        const Level::Zone block{.offset = {zone[0].as<int>(), zone[1].as<int>()},
                                .cols = zone[2].as<int>(),
                                .rows = zone[3].as<int>()};
        // An offset of {2, -1} means column 3, one row above the piggy.
        if (!fits(Cell{1, piggyRow} + block.offset, block.cols, block.rows, boardRows))
            refuse("a drawing zone is off the board");
        level.canvas.push_back(block);
    }
    if (level.canvas.empty()) refuse("there is nowhere to draw");

    for (const Json& entry : json["obstacles"].items()) {
        Level::Ledge ledge{.obstacle = entry[0].text(), .offset = {entry[1].as<int>(), entry[2].as<int>()}};
        if (ledge.obstacle != EMPTY_LEDGE && !Obstacles::has(ledge.obstacle))
            refuse("there is no obstacle '" + ledge.obstacle + "'");
        if (!fits(Cell{1, piggyRow} + ledge.offset, 2, 1, boardRows)) refuse("a ledge is off the board");
        level.obstacles.push_back(std::move(ledge));
    }
    return level;
}

}  // namespace

Level Level::read(std::string_view json, int rows, const std::string& origin) {
    return readLevel(Json::parse(json, origin), rows, origin);
}

std::vector<Level> Level::readAll(XmlNode data, int rows) {
    std::vector<Level> levels;
    for (const XmlNode element : data.children("level")) {
        const std::string origin = "level " + std::to_string(levels.size() + 1);
        levels.push_back(read(element.text(), rows, origin));
    }
    // Extra levels are kept; only fewer than NO_LEVELS is an error.
    if (levels.size() < NO_LEVELS) throw DataError("there are too few levels");
    return levels;
}

}  // namespace velko::zuruzuduvazudiv
