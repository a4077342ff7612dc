#include "Puzzle.h"

namespace velko::jigsaw {

std::vector<Cell> Puzzle::mixPieces(Random& random) const {
    const auto inner = [&](int count) {
        return count >= 3 ? random.between(1, count - 2) : random.below(count);
    };
    std::vector<Cell> order{{inner(cols), inner(rows)}};
    Grid<bool> taken(cols, rows);
    taken[order.front()] = true;

    while (std::ssize(order) < pieceCount()) {
        // In one pass, each piece that was there when it began brings in one neighbour.
        for (const Cell piece : std::vector(order)) {
            std::vector<Cell> free;
            for (const Direction direction : DIRECTIONS) {
                const Cell neighbor = piece.neighbor(direction);
                if (taken.contains(neighbor) && !taken[neighbor]) free.push_back(neighbor);
            }
            if (!free.empty()) taken[order.emplace_back(random.pick(free))] = true;
        }
    }
    return order;
}

}  // namespace velko::jigsaw
