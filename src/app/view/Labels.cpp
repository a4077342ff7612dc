/*
 * Measures the line anew after each step down in size, and stops at size 1 even if it is still too
 * wide.
 */
#include "app/view/Labels.h"

namespace velko {

Ptr<Text> addFittedLine(Node& parent, const std::string& text, const Rect& box, TextStyle style) {
    auto line = parent.add<Text>({.at = box.center(), .anchor = CENTER}, text, style);
    while (line->width() > box.width && style.size > 1) {
        --style.size;
        line->setStyle(style);
    }
    return line;
}

}  // namespace velko
