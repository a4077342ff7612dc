#include "engine/input/Swipe.h"

#include <optional>

#include "engine/display/Node.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

/// As on a ten-inch tablet, so that a swipe is the same part of the picture on every screen.
constexpr double UNITS_PER_INCH = 160;
constexpr double MIN_OFFSET = UNITS_PER_INCH / 6;
constexpr double MIN_SPEED = UNITS_PER_INCH * 2 / 3;  // units a second
/// A tap that slips less than this is never a swipe, however quick.
constexpr double SLIP = 12;
constexpr double MAX_SLANT = radians(40);
constexpr Seconds MAX_DURATION = 500ms;

std::optional<Swipe> recognise(const Touch& touch) {
    const Point way = touch.position - touch.start;
    const Direction direction = directionOf(way);
    const double offset = dot(way, unitVector(direction));
    const double slant = std::atan2(std::abs(cross(way, unitVector(direction))), offset);
    const bool decided = offset >= MIN_OFFSET || (offset >= SLIP && offset >= MIN_SPEED * touch.held.count());
    if (touch.held > MAX_DURATION || slant > MAX_SLANT || !decided) return std::nullopt;
    return Swipe{direction, touch.start, offset};
}

}  // namespace

void onSwipe(Node& node, std::function<void(const Swipe&)> handler) {
    const auto watching = std::make_shared<bool>(false);
    const auto judge = [watching, handler = std::move(handler)](const Touch& touch) {
        if (const auto swipe = *watching ? recognise(touch) : std::nullopt) {
            *watching = false;
            handler(*swipe);
        }
    };
    node.listen(TOUCH_BEGAN, [watching] { *watching = true; });
    node.listen(TOUCH_MOVED, judge);
    node.listen(TOUCH_ENDED, judge);
}

}  // namespace velko
