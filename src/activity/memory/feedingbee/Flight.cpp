/*
 * Computes a bee's pose by stepping through legs, with no drawing of its own. A step either turns
 * the bee on the spot or moves it along the leg, and both phases count with the same counter,
 * which is zeroed between them. When a leg runs out, the next is set up from its end point, so the
 * path goes on without a stop condition.
 */
#include "Flight.h"

#include <cmath>

#include "app/view/base/BaseDashBoard.h"

namespace velko::feedingbee {
namespace {

bool isLeft(int quadrant) {
    return quadrant % 2 == 1;
}

bool isUpper(int quadrant) {
    return quadrant <= 2;
}

}  // namespace

Flight::Flight(Random& random, int height)
    : _random(random), _height(height), _quadrants(random.shuffled(std::vector<int>{1, 2, 3, 4})) {
    setUpLeg(true);
}

int Flight::nextQuadrant() {
    return _quadrants.next();
}

// A draw of 0.5 gives x = 260 on the left and 840 on the right; the left range starts further in
// to keep its clearance from the edge.
double Flight::randomX(int quadrant) {
    if (isLeft(quadrant)) return CLEARANCE + _random.uniform() * (SPAN - CLEARANCE);
    return _random.uniform() * SPAN + 640;
}

void Flight::setUpLeg(bool first) {
    if (first) {
        const int quadrant = nextQuadrant();
        _start = {randomX(quadrant), isUpper(quadrant) ? -MARGIN : _height + MARGIN};
    } else {
        _start = _end;
    }
    const int quadrant = nextQuadrant();
    const int half = _height >> 1;
    const double top = isUpper(quadrant) ? BaseDashBoard::BOARD_HEIGHT + CLEARANCE : half;
    const double bottom = isUpper(quadrant) ? half : _height - CLEARANCE;
    _end = {randomX(quadrant), top + _random.uniform() * (bottom - top)};

    _counter = 0;
    // The duration is drawn first, 120 to 180 frames, and the speed follows from it: 300 units in
    // 150 frames is 2 a frame, so longer legs tend to be flown faster.
    _noFrames = MIN_FRAMES + static_cast<int>(std::lround(_random.uniform() * FRAME_VARIANCE));
    const Point way = _end - _start;
    _speed = std::hypot(way.x, way.y) / _noFrames;
    // Spreads between one and two full sine waves over the leg, whatever its number of frames.
    _angularSpeed = (MIN_PERIOD + _random.uniform() * PERIOD_VARIANCE) / _noFrames;
    _amplitude = MIN_AMPLITUDE + std::lround(_random.uniform() * AMPLITUDE_VARIANCE);
    const double angle = std::atan2(way.y, way.x);
    _cos = std::cos(angle);
    _sin = std::sin(angle);
    _pose.at = _start;
    _isRotating = !first;
    // The difference is left as it is, so a bee may turn the long way round.
    if (_isRotating) {
        // Shares the turn among 30 steps: from heading 3 to -3 it is -0.2 a step.
        _unitRotation = (angle - _pose.rotation) / ROTATION_STEP;
    } else {
        _pose.rotation = angle;
    }
}

void Flight::step() {
    if (_isRotating) {
        _pose.rotation = normalizedAngle(_pose.rotation + _unitRotation);
        if (++_counter == ROTATION_STEP) {
            _counter = 0;
            _isRotating = false;
        }
        return;
    }
    const double along = _speed * _counter;
    const double sway = _amplitude * std::sin(_angularSpeed * _counter);
    // Rotates the pair (along, sway) into the leg's direction: on a leg straight down, 10 along
    // and 5 of sway give an offset of (-5, 10).
    _pose.at = _start + Point{along * _cos - sway * _sin, along * _sin + sway * _cos};
    if (_counter < _noFrames) {
        _pose.rotation = std::atan2(_end.y - _pose.at.y, _end.x - _pose.at.x);
        ++_counter;
    } else {
        setUpLeg(false);
    }
}

}  // namespace velko::feedingbee
