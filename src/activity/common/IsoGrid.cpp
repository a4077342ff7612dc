/*
 * Finds the cell under a touch by projecting the point onto the ground and flooring by tile size;
 * z is negated because rows grow towards negative z.
 */
#include "activity/common/IsoGrid.h"

namespace velko {

Cell IsoGrid::cellAt(Point screen) const {
    const Coordinate world = _projection.mapToIsoWorld(screen);
    const double half = std::floor(_tileSize / 2);
    return {static_cast<int>(std::floor((world.x - half) / _tileSize)),
            static_cast<int>(std::floor(-(world.z - half) / _tileSize))};
}

}  // namespace velko
