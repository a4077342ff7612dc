#pragma once

#include <filesystem>

#include "engine/display/Path.h"
#include "engine/display/Pixels.h"
#include "engine/display/TextStyle.h"

namespace velko {

/// Fonts and picture files. None of it needs a screen.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// How far a character moves the pen on, at a font size of 1.
    virtual double advance(Font font, char32_t character) = 0;
    /// A character at a font size of `size`, with the pen at the origin. No two of its contours cross.
    virtual Path outline(Font font, char32_t character, double size) = 0;
    /// Empty when the file cannot be read. Several threads may call it at once.
    virtual Pixels decode(const std::filesystem::path& file) = 0;
};

}  // namespace velko
