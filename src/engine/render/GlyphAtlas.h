#pragma once

#include <map>
#include <memory>

#include "engine/display/TextStyle.h"
#include "engine/render/Brush.h"

namespace velko {

/// Characters as distance fields: each pixel tells how far it is from the outline, so one picture serves
/// every size and weight. A character is drawn when it is first asked for.
class GlyphAtlas {
public:
    /// Lengths are in ems, from the pen.
    struct Glyph {
        Texture field;  ///< empty for a blank
        Rect box;

        /// The part of `box` that has to be painted.
        Rect inkBox(double pixelsPerEm, double thickening) const;
        Brush brush(double pixelsPerEm, double thickening) const;
    };

    const Glyph& glyph(Font font, char32_t character);

private:
    Glyph draw(Font font, char32_t character);
    /// Copies a field to a free place of the current page, or of a new one.
    Rect store(const AlphaPixels& field);

    std::map<std::pair<Font, char32_t>, Glyph> _glyphs;
    std::shared_ptr<Bitmap> _page;
    int _x = 0;
    int _shelfTop = 0;
    int _shelfBottom = 0;
};

}  // namespace velko
