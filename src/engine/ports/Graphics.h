#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/display/Path.h"
#include "engine/display/Pixels.h"
#include "engine/display/TextStyle.h"

namespace velko {

/// How a picture file is read.
struct Reading {
    /// Each side comes reduced to this share of it, rounded up to whole pixels, each pixel the mean of those
    /// it covers; 1 reads the file as it stands.
    double scale = 1;
    /// Once it holds true the reading may stop, and its pixels do not count.
    const std::atomic<bool>* stop = nullptr;
    /// Where set, the pixels are handed to it on the reading thread as they are read, in bands of whole rows
    /// from the top, `top` being the first row of each, and not kept: the result has the size and no pixels.
    std::function<void(const Pixels& band, int top)> bands;
};

/// The pixels that `pixels` come to at `scale`, rounded up.
inline int reducedLength(int pixels, double scale) {
    return std::max(1, static_cast<int>(std::ceil(pixels * scale - 1e-6)));
}

/// Fonts and picture files. None of it needs a screen.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// How far a character moves the pen on, at a font size of 1.
    virtual double advance(Font font, char32_t character) = 0;
    /// A character at a font size of `size`, with the pen at the origin. No two of its contours cross.
    virtual Path outline(Font font, char32_t character, double size) = 0;
    /// Empty, of no size, when the file cannot be read or the reading was stopped; bands handed over until
    /// then do not count. Several threads may call it at once.
    virtual Pixels decode(const std::filesystem::path& file, const Reading& reading) = 0;
};

}  // namespace velko
