/*
 * Turns the text of the data file into boards and refuses malformed text with a DataError. The
 * numbers of a level become pairs of connector cells, each part of the optional solution becomes a
 * path, and a full square of tiles completes the board. Cells are counted from 1 in the text and
 * from 0 in the boards, a shift made as each cell is built.
 */
#include "Level.h"

#include <cctype>
#include <charconv>
#include <string>

#include "app/view/base/GameFolder.h"
#include "engine/assets/DataError.h"

namespace velko::rirezevuro {
namespace {

constexpr int FIRST_SIDE = 5;

// White space is dropped before the numbers are read, so "1, 2" equals "1,2", but "1 2" reads as
// 12. Empty text gives no numbers, while an empty place, as in "1,,2" or after a last comma, is
// refused.
std::vector<int> numbersOf(std::string_view text, char separator) {
    std::string compact;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    }
    std::vector<int> numbers;
    if (compact.empty()) return numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t stop = std::min(compact.find(separator, start), compact.size());
        int value = 0;
        const auto [end, error] = std::from_chars(compact.data() + start, compact.data() + stop, value);
        if (error != std::errc{} || end != compact.data() + stop)
            throw DataError("a tube level holds whole numbers: " + std::string(text));
        numbers.push_back(value);
        if (stop == compact.size()) return numbers;
        start = stop + 1;
    }
}

// A separator at the end adds no part, but two in a row leave an empty one between them. The parts
// are views into `text` and hold only as long as its characters do.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t stop = text.find(separator);
        parts.push_back(text.substr(0, stop));
        if (stop == std::string_view::npos) break;
        text.remove_prefix(stop + 1);
    }
    return parts;
}

std::vector<Cell> pathOf(std::string_view text) {
    std::vector<Cell> path;
    for (std::string_view cell : split(text, ' ')) {
        // Runs of spaces give empty parts, which are passed over.
        if (cell.empty()) continue;
        const std::vector<int> values = numbersOf(cell, ',');
        if (values.size() != 2) throw DataError("a cell of a tube solution is col,row");
        path.push_back({values[0] - 1, values[1] - 1});
    }
    return path;
}

}  // namespace

TrailBoard parseLevel(int side, std::string_view text, std::string_view solution) {
    const std::vector<int> values = numbersOf(text, ',');
    if (values.empty() || values.size() % 4 != 0)
        throw DataError("a tube level has four numbers a colour: " + std::string(text));
    std::vector<std::array<Cell, 2>> pairs;
    // Four numbers make one colour: "1,1,5,5" pairs the cells {0, 0} and {4, 4}.
    for (std::size_t at = 0; at < values.size(); at += 4) {
        pairs.push_back(
            {Cell{values[at] - 1, values[at + 1] - 1}, Cell{values[at + 2] - 1, values[at + 3] - 1}});
    }
    std::vector<std::vector<Cell>> paths;
    for (std::string_view path : split(solution, ';')) paths.push_back(pathOf(path));
    std::vector<Cell> tiles;
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) tiles.push_back({col, row});
    }
    return TrailBoard(side, side, tiles, pairs, std::move(paths), TUBE_RULES);
}

std::vector<std::vector<TrailBoard>> readLevels() {
    std::vector<std::vector<TrailBoard>> groups;
    for (const XmlNode group : dataXML().children("difficulty")) {
        // Counted before the group is added, so the first group has side 5 and the second 6.
        const int side = FIRST_SIDE + static_cast<int>(groups.size());
        std::vector<TrailBoard>& boards = groups.emplace_back();
        for (const XmlNode level : group.children("level"))
            boards.push_back(parseLevel(side, level.text(), level.attribute("solution")));
        if (boards.empty()) throw DataError("a group of tube levels is empty");
    }
    if (groups.empty()) throw DataError("there are no tube levels");
    return groups;
}

}  // namespace velko::rirezevuro
