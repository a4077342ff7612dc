/*
 * Shows a pattern as a symmetrical picture from a single pixel buffer: drawing fills the left half
 * only, and the right half is a flipped image on the same texture.
 */
#include "Photo.h"

#include "FlipCard.h"

namespace velko::zazovazevoda {
namespace {

constexpr double BORDER = 20;
constexpr Size HALF_SIZE{COLS * TILE_SIZE, ROWS* TILE_SIZE};

}  // namespace

void Photo::build() {
    const Rect picture = Rect::around({}, {2 * HALF_SIZE.width, HALF_SIZE.height});
    add<Quad>({.at = picture.inflated(BORDER).origin()}, picture.inflated(BORDER).size(), WHITE)
        ->setFilter(Filter::dropShadow());
    _half = add<PixelImage>({.at = picture.origin()}, PixelBuffer(static_cast<int>(HALF_SIZE.width),
                                                                  static_cast<int>(HALF_SIZE.height)));
    // The negative scale makes the image run leftwards from its position, so it starts at the
    // right edge and ends on the seam.
    add<Image>({.at = picture.at(TOP_RIGHT)}, _half->texture())->setScale(-1, 1);
    // Moved left by half its thickness, the line covers 4 units on each side of the seam.
    _vline = add<Quad>({.at = picture.at(TOP_CENTER) - Point{VLINE_THICKNESS / 2, 0}},
                       Size{VLINE_THICKNESS, HALF_SIZE.height}, BLACK);
}

void Photo::draw(const Pattern& pattern, const std::vector<Texture>& palette) {
    PixelBuffer& half = _half->edit();
    // Wipes the previous target before the new swatches go on.
    half.clear({WHITE});
    for (const Dab& dab : pattern.dabs()) {
        // The cell in column 2, row 3 lands at (160, 240).
        half.draw(palette.at(dab.color), Point{dab.cell.col * 1.0, dab.cell.row * 1.0} * TILE_SIZE);
    }
}

}  // namespace velko::zazovazevoda
