/*
 * Centres the view on a point, each axis on its own.
 */
#include "activity/common/Camera2D.h"

#include <algorithm>

namespace velko {
namespace {

double viewStart(double center, double view, double world) {
    const double start = center - std::floor(view / 2);
    // With a view of 100 in a world of 300, centre 280 gives 230, held to 200.
    return start < 0 ? 0 : std::min(start, world - view);
}

}  // namespace

void Camera2D::centerOn(Point point) {
    _view.x = viewStart(point.x, _view.width, _world.width);
    _view.y = viewStart(point.y, _view.height, _world.height);
}

}  // namespace velko
