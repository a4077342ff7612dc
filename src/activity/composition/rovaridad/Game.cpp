/*
 * Sizes the cascade board to the screen and gives it one kind for every item picture in the
 * folder.
 */
#include "Game.h"

#include <cmath>

#include "app/view/base/GameFolder.h"

namespace velko::rovaridad {

CascadeBoard::Options Game::boardOptions() const {
    const std::vector<Texture> jewels = textures("item_");
    const int kinds = static_cast<int>(jewels.size());
    const int rows = rowsBelowDashboard(TILE_SIZE);
    // The copies round up: 10 rows and 7 kinds give 540 / 7, so 78 of each.
    return {.cols = COLS,
            .rows = rows,
            .tileSize = TILE_SIZE,
            .kinds = kinds,
            .copies = static_cast<int>(std::ceil(3.0 * rows * COLS / kinds)),
            .picture = [jewels](int kind) { return jewels.at(kind); }};
}

}  // namespace velko::rovaridad
