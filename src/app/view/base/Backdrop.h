#pragma once

#include <optional>
#include <string>

#include "engine/display/Node.h"

namespace velko {

/// The faint sheen that lies over most games' backgrounds.
inline constexpr Corners STANDARD_VEIL{{BLACK, 0.1}, {WHITE, 0.2}, {WHITE, 0.1}, {BLACK, 0.2}};

/// How a background picture meets the stage. But for the last two, it keeps its size and is centred across.
enum class Fit { top, center, bottom, tiled, stretched };

/// What lies behind the play.
struct Backdrop {
    std::string texture = "bg";
    Fit fit = Fit::center;
    double scale = 1;
    Color tint = WHITE;
    /// In place of the texture.
    std::optional<Corners> gradient;
    std::optional<Corners> veil = STANDARD_VEIL;
};

/// The tiled, tinted and blurred ground of the title and the tutorial.
struct Paper {
    Color tint = WHITE;
    std::string texture = "paper";
};

// Neither takes touches.
Ptr<Node> makeBackdrop(const Backdrop& backdrop);
Ptr<Node> makePaper(const Paper& paper);

}  // namespace velko
