#pragma once

#include <string>
#include <vector>

#include "engine/display/Node.h"

// What somebody who looks at the current engine's stage would make out.

namespace velko {

struct SeenText {
    std::string text;
    Rect box;  ///< of its letters, on the stage
    const Node* node = nullptr;
};

/// In drawing order.
std::vector<Node*> showingNodes();

/// In drawing order. Left out are those that are empty, transparent, off the stage, clipped away, or behind
/// something opaque.
std::vector<SeenText> visibleTexts();

/// Whether a touch on a text would land on it or on what it is written on, and on nothing that lies over it.
bool isReachable(const SeenText& text);

}  // namespace velko
