/*
 * Draws a tile only where the plate has turf, while its size spans all its rows and columns, empty
 * corners included.
 */
#include "LawnBlock.h"

#include "PlayGround.h"
#include "engine/display/Image.h"

namespace velko::eightsquare {

void LawnBlock::build() {
    for (const Cell cell : _turf.cells()) {
        if (!_turf[cell]) continue;
        add<Image>({.at = {cell.col * PlayGround::TILE_SIZE, cell.row * PlayGround::TILE_SIZE}},
                   "lawn_green");
    }
}

Size LawnBlock::size() const {
    return {_turf.cols() * PlayGround::TILE_SIZE, _turf.rows() * PlayGround::TILE_SIZE};
}

}  // namespace velko::eightsquare
