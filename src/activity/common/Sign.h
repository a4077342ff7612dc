#pragma once

#include <string>

#include "engine/display/Node.h"
#include "engine/display/TextStyle.h"

namespace velko {

struct SignStyle {
    Font font = Font::label;
    double size = 64;
    /// The frames of a clip that plays on the right of the words, such as "thinking_"; empty for none.
    std::string clip;
};

/// White words, and perhaps a clip beside them, on a see-through dark plate with a shadow, centred on the
/// screen: "thinking…" while the computer works out its move, "no move left" and the like. Hidden at first;
/// it takes no touches.
Ptr<Node> addSign(Node& parent, const std::string& text, const SignStyle& style = {});

}  // namespace velko
