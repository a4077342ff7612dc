#pragma once

#include <string>

#include "app/view/base/BaseGame.h"

namespace velko {

struct Rise {
    double distance = 200;
    Seconds duration = 0.5s;
    Ease ease = ease::quadOut;
    bool fades = true;
};

/// Lets a node rise and then removes it. Returns how long that takes.
Seconds riseAndVanish(Node& node, const Rise& rise = {});

/// Shows a tick or a cross, centred on a point of `layer`, rising and fading. Returns how long that takes.
Seconds showVerdict(Node& layer, Point at, Result result, const Rise& rise = {});

/// How points float up unless a game says otherwise.
inline constexpr Rise POINTS_RISE{.duration = 1s, .ease = ease::cubicOut, .fades = false};

/// Floats points, such as "+50", up from a point of `layer`, in place of those still rising there, and never
/// into the dashboard's row or off the stage.
Ptr<Node> showPoints(Node& layer, Point at, std::string points, const Rise& rise = POINTS_RISE);
/// A point of the stage to float points up from so that they stay on the stage all the way: `at`, or as
/// little lower as that takes.
Point pointsOnStage(Point at, const Rise& rise = POINTS_RISE);

}  // namespace velko
