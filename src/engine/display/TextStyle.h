#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace velko {

enum class Font {
    label,   ///< "MDArong": labels, dialogs and pages
    bitmap,  ///< "BitmapFont": titles, dashboards and game cards
    score,   ///< "ScoreFont_0": bold outlined figures
    sans,    ///< "_sans": the system's sans-serif
    sansBold,
};

struct TextStyle {
    Font font = Font::bitmap;
    double size = 32;  ///< design units
    Color color = BLACK;
    /// A side of 0 follows the text. With a width the text wraps; with a height too, it shrinks until it
    /// fits.
    Size box;
    /// Where the text lies in its box, and how its lines are aligned.
    Anchor align = CENTER;
    /// A rim around the letters, for text on a busy picture.
    std::optional<Color> outline;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace velko
