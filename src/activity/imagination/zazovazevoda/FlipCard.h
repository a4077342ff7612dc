#pragma once

#include "Pattern.h"
#include "engine/display/FlipCard.h"
#include "engine/display/PixelBuffer.h"

namespace velko::zazovazevoda {

/// The side of a cell, in design units.
inline constexpr int TILE_SIZE = 80;
/// Each page of the sheet, paper and margin.
inline constexpr Size PAGE_SIZE{5.25 * TILE_SIZE, 6.5 * TILE_SIZE};
/// The painted area lies this far in from the top and the outer edge of a page, and reaches the fold.
inline constexpr double PAGE_MARGIN = 20;

/// The shade that each page takes on toward the fold, where the paper bends; on the right page it falls
/// from the fold outward.
Ptr<Node> makeCrease(bool toTheRight);

/// The left page of the sheet, which turns over the fold onto the right page and back. Its origin is on the
/// fold, halfway down; the canvas, its grid and the marks of wrong cells lie on its front, bare paper on its
/// back.
class FlipCard : public velko::FlipCard {
public:
    static constexpr Color BACK_COLOR = 0xA67714;

    /// A white canvas without marks, with its grid.
    void prepare();
    void paint(Cell cell, int color, const Texture& swatch);
    void markWrong(Cell cell);
    void showGrid(bool shown) { _grid->setVisible(shown); }

    /// The colour of each cell as painted.
    const Grid<int>& coords() const { return _coords; }
    /// Touches that end on it paint.
    Node& canvas() const { return *_canvas; }
    Texture canvasTexture() const { return _canvas->texture(); }

protected:
    void build() override;

private:
    Grid<int> _coords = blankPainting();
    Ptr<PixelImage> _canvas;
    Ptr<Image> _grid;
    Ptr<Node> _marks;
};

}  // namespace velko::zazovazevoda
