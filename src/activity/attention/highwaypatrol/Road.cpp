/*
 * Works out the road line by line. The constructor fixes the depths, update() moves the stripes
 * and the start of the next stretch, and layOut() turns both into shifts and stripes. update()
 * lays out before it advances, so the lines show the state before the step.
 */
#include "Road.h"

#include <cmath>

#include "engine/Random.h"

namespace velko::highwaypatrol {
namespace {

constexpr double PLAYER_DEPTH = 100;
/// The depth of a pair of stripes.
constexpr int STRIPE_PERIOD = 100;
/// What a curve adds to the road's slope with each line.
constexpr double CURVATURE = 0.02;
constexpr double NEAREST_SCALE = 2.3;
constexpr double SCALE_STEP = 1.0 / 80;

}  // namespace

Road::Road(int screenHeight) {
    const int vanishingLine = screenHeight / 4;
    for (int line = 0; line < ROAD_LINES; ++line) {
        // Needs a screen height of at least 600, or the divisor reaches zero within the lines. At
        // 640 the depths run from 95 to about 1382.
        _zMap[line] = PLAYER_DEPTH * (vanishingLine - PLAYER_LINE) / (vanishingLine - line);
    }
    layOut();
}

double Road::scaleAt(double line) {
    return NEAREST_SCALE - line * SCALE_STEP;
}

void Road::update(int speed) {
    layOut();
    _texOffset = (_texOffset + speed) % STRIPE_PERIOD;
    if (--_segmentY >= 0) return;
    _segmentY += ROAD_LINES;
    _stretch = _nextStretch;
    if (_stretch == STRAIGHT) {
        _nextStretch = rng().chance(0.5) ? CURVED_RIGHT : CURVED_LEFT;
    } else {
        _nextStretch = STRAIGHT;
    }
}

void Road::layOut() {
    double shift = 0;
    double slope = 0;
    for (int line = 0; line < ROAD_LINES; ++line) {
        _lines[line] = {shift, std::fmod(_zMap[line] + _texOffset, STRIPE_PERIOD) > STRIPE_PERIOD / 2};
        slope += CURVATURE * static_cast<int>(line >= _segmentY ? _nextStretch : _stretch);
        shift += slope;
    }
}

}  // namespace velko::highwaypatrol
