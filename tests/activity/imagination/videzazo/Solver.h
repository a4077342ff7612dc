#pragma once

#include <optional>
#include <vector>

#include "activity/imagination/videzazo/Figure.h"

namespace velko::videzazo {

/// A placement of every piece, by type, that covers the figure exactly; none if there is none. Each piece
/// lies with its box's corner inside the grid and all of its quarters on the figure.
inline std::optional<std::vector<Placement>> solveFigure(const Figure& figure) {
    // The large pieces first: they have the fewest places.
    constexpr std::array ORDER{4, 5, 0, 3, 6, 1, 2};
    std::vector<Placement> placements(NUM_PIECES);
    Figure free = figure;
    const auto fits = [&free](const Grid<Quarters>& coords, Cell at) {
        for (const Cell cell : coords.cells()) {
            if (!coords[cell]) continue;
            if (!free.contains(at + cell) || (coords[cell] & ~free[at + cell])) return false;
        }
        return true;
    };
    const auto toggle = [&free](const Grid<Quarters>& coords, Cell at) {
        for (const Cell cell : coords.cells()) {
            if (coords[cell]) free[at + cell] ^= coords[cell];
        }
    };
    const auto place = [&](auto& self, std::size_t index) -> bool {
        if (index == ORDER.size()) return true;
        const int type = ORDER[index];
        for (int angle = 0; angle < 4; ++angle) {
            const Grid<Quarters> coords = coordsOf(type, angle);
            for (const Cell at : figure.cells()) {
                if (!fits(coords, at)) continue;
                toggle(coords, at);
                placements[type] = {at, angle};
                if (self(self, index + 1)) return true;
                toggle(coords, at);
            }
        }
        return false;
    };
    if (!place(place, 0)) return std::nullopt;
    return placements;
}

}  // namespace velko::videzazo
