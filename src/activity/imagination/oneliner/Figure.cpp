/*
 * Reads and checks figures, and keeps the state of tracing one. Parsing stores each line with its
 * smaller point index first, and Stroke looks lines up in that same form. A Stroke starts with all
 * the lines and erases each one as it is drawn, so an empty list means done.
 */
#include "Figure.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::oneliner {

Figure Figure::parse(std::string_view json) {
    const Json data = Json::parse(json, "a line figure");
    Figure figure;
    for (const Json& pair : data["locations"].items()) {
        // The data gives the row first, so [2, 5] becomes column 5, row 2.
        const Cell cell{.col = pair[1].as<int>(), .row = pair[0].as<int>()};
        if (cell.col < 0 || cell.row < 0) throw DataError("a point of a figure lies off its grid");
        if (std::ranges::find(figure.locations, cell) != figure.locations.end()) {
            throw DataError("two points of a figure share a place");
        }
        figure.locations.push_back(cell);
    }
    const int points = static_cast<int>(figure.locations.size());
    for (const Json& pair : data["links"].items()) {
        auto link = std::pair(pair[0].as<int>(), pair[1].as<int>());
        if (link.first < 0 || link.second < 0 || link.first >= points || link.second >= points ||
            link.first == link.second) {
            throw DataError("a line of a figure does not join two of its points");
        }
        // With [3, 1] stored as (1, 3), a later [1, 3] is caught as the same line.
        if (link.first > link.second) std::swap(link.first, link.second);
        if (std::ranges::find(figure.links, link) != figure.links.end()) {
            throw DataError("a figure holds one line twice");
        }
        figure.links.push_back(link);
    }
    // Without lines a Stroke would count as done before the first touch.
    if (figure.links.empty()) throw DataError("a figure has no lines");
    return figure;
}

Cell Figure::extent() const {
    Cell extent;
    for (const Cell cell : locations)
        extent = {std::max(extent.col, cell.col + 1), std::max(extent.row, cell.row + 1)};
    return extent;
}

std::vector<Figure> readFigures() {
    std::vector<Figure> figures;
    for (const XmlNode level : dataXML().children("level")) figures.push_back(Figure::parse(level.text()));
    if (figures.empty()) throw DataError("there are no line figures");
    return figures;
}

Stroke::Step Stroke::touch(int point) {
    if (isDone() || _current == point) return Step::none;
    if (!_current) {
        _current = point;
        return Step::begun;
    }
    // With lines (0, 1) and (1, 2), touching 1 begins, 0 draws (0, 1), and 2 is then stray, as no
    // line joins 0 and 2.
    const auto link = std::minmax(*_current, point);
    const auto found = std::ranges::find(_links, std::pair(link.first, link.second));
    if (found == _links.end()) return Step::stray;
    _links.erase(found);
    _current = isDone() ? std::nullopt : std::optional(point);
    return Step::drawn;
}

}  // namespace velko::oneliner
