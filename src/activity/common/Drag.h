#pragma once

#include <functional>
#include <optional>

#include "engine/display/Node.h"

namespace velko {

struct DragRules {
    Action onPick;
    Action onMove;
    /// Judges the piece where it was let go: the position to snap to, or none to go back where it came from.
    std::function<std::optional<Point>()> onDrop;
    /// The piece has come to rest: at its new place (true), or back at its old one.
    std::function<void(bool snapped)> onRest;
    Seconds snapTime = 0.1s;
    Seconds returnTime = 0.25s;
    bool comesToFront = true;
    /// Whether a piece that does not snap goes back; if not, it is at rest where it was let go.
    bool returns = true;
};

/// Lets the finger carry a piece about in its parent's space. On its way to rest the piece takes no touches;
/// a drag that is cut short takes it back.
void makeDraggable(Node& piece, DragRules rules);

/// Moves a piece back until its middle is on the stage. A mouse can leave the window, and a piece dropped out
/// there could never be fetched back.
void keepOnStage(Node& piece);

}  // namespace velko
