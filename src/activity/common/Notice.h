#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

/// A line of yellow words on a dark rounded plate, centred on the screen: "no move is left". Hidden at first.
Ptr<Node> addNotice(Node& parent, std::string text);

}  // namespace velko
