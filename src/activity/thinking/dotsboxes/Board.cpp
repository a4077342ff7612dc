/*
 * Keeps the state of a dots and boxes board and works out the computer's move from it. Links lie
 * in one grid for horizontal and one for vertical, reached through a key that is the same from
 * either end. Drawing first finds the boxes that the link closes, then marks the link and hands
 * them over.
 */
#include "Board.h"

#include <algorithm>

namespace velko::dotsboxes {

// Three by three dots give 2 by 3 horizontal links, 3 by 2 vertical ones and 2 by 2 boxes.
Board::Board(int rows, int cols)
    : _rows(rows),
      _cols(cols),
      _across(cols - 1, rows, Side::none),
      _down(cols, rows - 1, Side::none),
      _boxes(cols - 1, rows - 1, Side::none) {}

bool Board::contains(const Link& link) const {
    const auto onBoard = [this](Cell dot) {
        return dot.col >= 0 && dot.col < _cols && dot.row >= 0 && dot.row < _rows;
    };
    return onBoard(link.from) && onBoard(link.to());
}

Cell Board::keyOf(const Link& link) {
    const Cell to = link.to();
    return {std::min(link.from.col, to.col), std::min(link.from.row, to.row)};
}

Side Board::drawnBy(const Link& link) const {
    return (link.isHorizontal() ? _across : _down)[keyOf(link)];
}

int Board::boxesOf(Side side) const {
    int count = 0;
    for (int row = 0; row < _rows - 1; ++row) {
        for (int col = 0; col < _cols - 1; ++col) count += _boxes[{col, row}] == side;
    }
    return count;
}

int Board::sidesOf(Cell box) const {
    const Link top{box, Direction::right};
    const Link left{box, Direction::down};
    // Taken from the box's bottom-right dot: for box (0, 0) this link runs up from (1, 1), and its
    // key is (1, 0) in `_down`.
    const Link right{{box.col + 1, box.row + 1}, Direction::up};
    const Link bottom{{box.col + 1, box.row + 1}, Direction::left};
    int sides = 0;
    for (const Link& side : {top, left, right, bottom}) sides += drawnBy(side) != Side::none;
    return sides;
}

std::optional<Cell> Board::boxBeside(const Link& link, bool first) const {
    const Cell topLeft = keyOf(link);
    const Cell box = link.isHorizontal() ? Cell{topLeft.col, topLeft.row - (first ? 1 : 0)}
                                         : Cell{topLeft.col - (first ? 1 : 0), topLeft.row};
    // A link on the rim has a box on one side only: (0, 0) to (1, 0) gives row -1 above, so none,
    // and box (0, 0) below.
    if (box.col < 0 || box.col >= _cols - 1 || box.row < 0 || box.row >= _rows - 1) return std::nullopt;
    return box;
}

std::vector<Cell> Board::boxesClosedBy(const Link& link, Side side) const {
    // The order in which a link that closes two boxes hands them out.
    const bool firstFirst =
        !((side == Side::ai && (link.direction == Direction::down || link.direction == Direction::left)));
    std::vector<Cell> closed;
    for (const bool first : {firstFirst, !firstFirst}) {
        const auto box = boxBeside(link, first);
        // Three sides drawn while this link is still open make it the fourth; a link already drawn
        // closes nothing.
        if (box && drawnBy(link) == Side::none && sidesOf(*box) == 3) closed.push_back(*box);
    }
    return closed;
}

std::vector<Cell> Board::draw(const Link& link, Side side) {
    // Must come before the link is marked, or no box would count as closed.
    const std::vector<Cell> closed = boxesClosedBy(link, side);
    (link.isHorizontal() ? _across : _down)[keyOf(link)] = side;
    for (const Cell box : closed) _boxes[box] = side;
    return closed;
}

std::optional<Link> Board::aiChoice() const {
    struct Candidate {
        Link link;
        int sides;
    };
    std::vector<Candidate> candidates;
    for (int row = 0; row < _rows - 1; ++row) {
        for (int col = 0; col < _cols - 1; ++col) {
            const Cell box{col, row};
            const int drawn = sidesOf(box);
            const Link top{box, Direction::right};
            const Link left{box, Direction::down};
            const Link right{{col + 1, row + 1}, Direction::up};
            const Link bottom{{col + 1, row + 1}, Direction::left};
            for (const Link& link : {top, left, right, bottom}) {
                // Counts the link itself, so 4 means that it closes the box. A link between two
                // boxes is listed once for each.
                if (drawnBy(link) == Side::none) candidates.push_back({link, drawn + 1});
            }
        }
    }
    if (candidates.empty()) return std::nullopt;
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::sides);
    // The stable sort keeps equals in scan order, so with nothing to close the last of the lowest
    // wins: on an empty 3 by 3 board, the bottom of box (1, 1).
    return candidates.front().sides == 4 ? candidates.front().link : candidates.back().link;
}

std::vector<Link> Board::openLinks() const {
    std::vector<Link> links;
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _cols; ++col) {
            // Two directions are enough to name each link once, from its left or upper dot.
            for (const Direction direction : {Direction::right, Direction::down}) {
                const Link link{{col, row}, direction};
                if (contains(link) && drawnBy(link) == Side::none) links.push_back(link);
            }
        }
    }
    return links;
}

}  // namespace velko::dotsboxes
