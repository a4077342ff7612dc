/*
 * Keeps one list of cookie pictures for the activity, filled on first use, and builds each board
 * from its first five after a shuffle.
 */
#include "Game.h"

#include <cmath>

#include "app/view/base/GameFolder.h"

namespace velko::rovaridad2 {

Cookies& cookies() {
    Cookies& cookies = sharedByActivity<Cookies>();
    if (cookies.pictures.empty()) cookies.pictures = textures("item_");
    if (cookies.pictures.size() < MAX_JEWELS) throw DataError("the board needs five cookie pictures");
    return cookies;
}

CascadeBoard::Options Game::boardOptions() const {
    // Taken by reference: the shuffle reorders the shared list itself, and the board's picture
    // lookup reads that same list, so a later board's shuffle changes it too.
    std::vector<Texture>& pictures = cookies().pictures;
    rng().shuffle(pictures);
    const int rows = rowsBelowDashboard(TILE_SIZE);
    return {.cols = COLS,
            .rows = rows,
            .tileSize = TILE_SIZE,
            .kinds = MAX_JEWELS,
            .copies = static_cast<int>(std::ceil(3.0 * rows * COLS / MAX_JEWELS)),
            .picture = [&pictures](int kind) { return pictures.at(kind); },
            .handling = CascadeBoard::Handling::pushes};
}

}  // namespace velko::rovaridad2
