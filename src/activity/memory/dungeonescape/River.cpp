/*
 * Reads and checks the level sizes of the data file, and lays out a river of one such size by
 * chance, whose cells are then classified on demand.
 */
#include "River.h"

#include <algorithm>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::dungeonescape {

std::vector<Level> readLevels(XmlNode data) {
    std::vector<Level> levels;
    for (const XmlNode element : data.children("level")) {
        const Json json = Json::parse(element.text(), "level");
        const Level level{json["cols"].as<int>(), json["rows"].as<int>()};
        // With one row, or one hidden column, no layout could keep its stones off a single row.
        if (level.cols < 2 || level.cols > River::COLS || level.rows < 2) {
            throw DataError("a level needs 2 to 6 hidden columns and 2 rows or more");
        }
        levels.push_back(level);
    }
    if (levels.empty()) throw DataError("the data file has no levels");
    return levels;
}

River::River(const Level& level, Random& random) : _level(level) {
    // Redraws the whole layout while every stone shares the first one's row. The loop can end only
    // because a level has at least two columns and two rows: with 2 and 2, two of the four layouts
    // pass.
    do {
        _stoneRows.clear();
        for (int col = 0; col < level.cols; ++col) _stoneRows.push_back(random.below(level.rows));
    } while (std::ranges::all_of(_stoneRows, [this](int row) { return row == _stoneRows.front(); }));
}

River::Kind River::kindAt(int col, int row) const {
    // Must come first, as only hidden columns have an entry: with 4 of them, column 4 is paved,
    // and looking it up would throw.
    if (col >= _level.cols) return Kind::paved;
    return _stoneRows.at(col) == row ? Kind::stone : Kind::water;
}

}  // namespace velko::dungeonescape
