#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Time.h"
#include "engine/assets/XmlNode.h"

namespace velko::rizidizador {

inline constexpr int NO_LEVELS = 5;

/// One beach that a level may be played on. x is in stage units; y counts from the top of the highest sand,
/// negative above it, so that the sand always reaches the bottom of the screen.
struct Layout {
    struct Cloud {
        int texture = 0;  ///< among the textures "cloud_", in name order
        Point at;
        bool mirrored = false;
    };
    /// A crab that stands at `base` and leaps up to `top` and back, taking `duration` each way.
    struct JumpCrab {
        Point base;
        double top = 0;
        Seconds duration{};
    };

    /// Convex outlines, solid and drawn.
    std::vector<std::vector<Point>> ground;
    /// Drawn only: the ball falls through it.
    Rect sea;
    Point tree;
    std::vector<Cloud> clouds;
    Point ball;
    /// "goalpost" opens to the left, any other to the right.
    std::string goalpost;
    /// The top-left corner of the goal's picture.
    Point goal;
    std::vector<Point> starfishes;
    std::optional<JumpCrab> jumpcrab;

    /// The height of all the sand together.
    double groundExtent() const;
    bool opensLeft() const { return goalpost == "goalpost"; }
};

/// For each level, the beaches it may be played on.
using Levels = std::vector<std::vector<Layout>>;

/// Refuses data that would not make a playable beach.
Levels readLevels(XmlNode data);

}  // namespace velko::rizidizador
