#pragma once

#include <string>

#include "engine/display/Text.h"

namespace velko {

/// Adds a text on one line, centred in `box`, at the style's size or the largest smaller one at which it
/// fits.
Ptr<Text> addFittedLine(Node& parent, const std::string& text, const Rect& box, TextStyle style);

}  // namespace velko
