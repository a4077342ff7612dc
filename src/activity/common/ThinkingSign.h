#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

/// The sign that stands while the computer chooses its move: a word in white with the game's looping
/// "thinking_" clip on its right, bottoms aligned, on a dark rounded plate with a shadow, centred on the
/// screen. Hidden at first.
Ptr<Node> addThinkingSign(Node& parent, std::string word);

}  // namespace velko
