#pragma once

#include <string_view>
#include <vector>

#include "engine/display/TextStyle.h"

namespace velko {

/// Where the characters of a text go. Lines break between words, Korean ones too, and within a word only
/// when it is longer than a line.
struct TextLayout {
    struct Letter {
        char32_t character;
        Point pen;  ///< on the baseline
    };

    TextLayout(std::string_view text, const TextStyle& style);

    Font font;
    /// Less than the style's when the text had to shrink.
    double size;
    std::vector<Letter> letters;
    /// Around the lines.
    Rect bounds;
    /// The style's box, with its open sides closed around the lines.
    Size box;
};

/// The width of a text on one line, blanks at its ends included.
double textWidth(std::string_view text, const TextStyle& style);

}  // namespace velko
