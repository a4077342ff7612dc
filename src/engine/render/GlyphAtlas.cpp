/*
 * Turns a character's outline into a signed distance field, packs it into a page and makes the
 * brush that turns it back into a letter of a wanted size and weight. A glyph is looked up first
 * and drawn on a miss: distances to the outline's sides, their sign by inside or outside, then a
 * place on the current page. Fields are measured in pixels at `EM` to the em, glyph boxes in ems.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ports/Graphics.h"

namespace velko {
namespace {

constexpr int PAGE_SIZE = 1024;
/// Pixels of a field to the em.
constexpr double EM = 56;
/// A field runs from 0 this many pixels outside the outline to 1 as far inside.
constexpr int SPREAD = 9;
constexpr double SPREAD_IN_EMS = SPREAD / EM;

Raster<float> squaredDistances(const Path& outline, int width, int height) {
    // Starting from the squared spread caps every distance, so the field's values later fit a
    // byte.
    Raster<float> squares(width, height, SPREAD * SPREAD);
    outline.forEachSide([&](Point from, Point to) {
        const Point side = to - from;
        // A side without length would divide by zero below.
        if (side == Point{}) return;
        const Point perLength = side / dot(side, side);
        const Rect near = Rect::between(from, to).inflated(SPREAD).intersection({0, 0, width, height});
        for (int y = static_cast<int>(near.y); y < near.bottom(); ++y) {
            for (int x = static_cast<int>(near.x); x < near.right(); ++x) {
                const Point offset = Point{x + 0.5, y + 0.5} - from;
                const Point away = offset - side * std::clamp(dot(offset, perLength), 0.0, 1.0);
                squares.at(x, y) = std::min(squares.at(x, y), static_cast<float>(dot(away, away)));
            }
        }
    });
    return squares;
}

AlphaPixels distanceField(const Path& outline, int width, int height) {
    const Raster<float> squares = squaredDistances(outline, width, height);
    AlphaPixels field(width, height);
    for (int y = 0; y < height; ++y) {
        const std::vector<double> crossings = outline.crossings(y + 0.5);
        std::size_t passed = 0;
        for (int x = 0; x < width; ++x) {
            while (passed < crossings.size() && crossings[passed] <= x + 0.5) ++passed;
            // An odd number of crossings to the left means inside. Depth 0 gives 128, 4.5 pixels
            // inside 191, and the full 9 outside 0.
            const double depth = std::sqrt(squares.at(x, y)) * (passed % 2 == 1 ? 1 : -1);
            field.at(x, y) = static_cast<std::uint8_t>(std::lround(255 * (0.5 + depth / (2 * SPREAD))));
        }
    }
    return field;
}

}  // namespace

Rect GlyphAtlas::Glyph::inkBox(double pixelsPerEm, double thickening) const {
    // At 56 pixels to the em without thickening, each side moves in by 8/56 em. The box never
    // grows, as the field ends there.
    return box.inflated(std::min(thickening + 1 / pixelsPerEm - SPREAD_IN_EMS, 0.0));
}

Brush GlyphAtlas::Glyph::brush(double pixelsPerEm, double thickening) const {
    // Opacity is one half on the outline, moved out by the thickening, and changes by 1 over one
    // target pixel. Capping the bias at 0 keeps samples of 0 transparent.
    const double bias = 0.5 + (thickening - SPREAD_IN_EMS) * pixelsPerEm;
    return Brush::picture(field, box.origin()).stencil(2 * SPREAD_IN_EMS * pixelsPerEm, std::min(bias, 0.0));
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(Font font, char32_t character) {
    auto known = _glyphs.find({font, character});
    if (known == _glyphs.end())
        known = _glyphs.emplace(std::pair{font, character}, draw(font, character)).first;
    // Blanks are kept too. Later insertions leave this reference valid, as a map does not move its
    // entries.
    return known->second;
}

GlyphAtlas::Glyph GlyphAtlas::draw(Font font, char32_t character) {
    const Path outline = engine().ports().graphics->outline(font, character, EM);
    if (outline.bounds().empty()) return {};
    const Rect area = outline.bounds().inflated(SPREAD);
    const Rect pixels = store(distanceField(outline.transformed(Matrix::translation(-area.origin())),
                                            static_cast<int>(std::ceil(area.width)),
                                            static_cast<int>(std::ceil(area.height))));
    // Sized by the stored whole pixels, not by `area`, so that a field pixel stays 1/56 em.
    const Rect box{area.origin() / EM, pixels.size() * (1 / EM)};
    return {{_page, pixels, box.size()}, box};
}

Rect GlyphAtlas::store(const AlphaPixels& field) {
    // With `_x` at 1000, a field 40 wide would end at 1040, so it opens a new shelf below the
    // tallest field of this one.
    if (_x + field.width > PAGE_SIZE) {
        _x = 0;
        _shelfTop = _shelfBottom;
    }
    if (!_page || _shelfTop + field.height > PAGE_SIZE) {
        _page = std::make_shared<Bitmap>(AlphaPixels(PAGE_SIZE, PAGE_SIZE));
        _x = _shelfTop = _shelfBottom = 0;
    }
    AlphaPixels& page = _page->editAlphas();
    for (int y = 0; y < field.height; ++y)
        std::copy_n(&field.at(0, y), field.width, &page.at(_x, _shelfTop + y));

    const Rect place{_x, _shelfTop, field.width, field.height};
    _x += field.width;
    _shelfBottom = std::max(_shelfBottom, _shelfTop + field.height);
    return place;
}

}  // namespace velko
