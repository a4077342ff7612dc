/*
 * Builds a page that turns about a fold at x = 0, and keeps its painting twice: as pixels on
 * `_canvas` and as colour numbers in `_coords`. `paint` changes both together and `prepare` blanks
 * both, so that they agree. Wrong marks lie on a node of their own and touch neither.
 */
#include "FlipCard.h"

#include "engine/display/Shape.h"

namespace velko::zazovazevoda {
namespace {

constexpr Color GRID_COLOR = 0xC0C0C0;
constexpr Size CANVAS_SIZE{COLS * TILE_SIZE, ROWS* TILE_SIZE};
constexpr double CREASE_WIDTH = 28;
constexpr double CREASE_DEPTH = 0.16;
constexpr double BACK_EDGE_WIDTH = 6;
constexpr double BACK_EDGE_ALPHA = 0.4;
constexpr Shade BACK_LIGHT{WHITE, 0.18};
constexpr Shade BACK_SHADOW{BLACK, 0.16};

}  // namespace

// The dark end lies at the fold on either side: the strip covers 0 to 28 with the dark on its
// left, or -28 to 0 with the dark on its right.
Ptr<Node> makeCrease(bool toTheRight) {
    const Shade deep{BLACK, CREASE_DEPTH};
    const Shade none{BLACK, 0};
    auto crease = make<Quad>(Size{CREASE_WIDTH, PAGE_SIZE.height},
                             toTheRight ? Corners::horizontal(deep, none) : Corners::horizontal(none, deep));
    crease->place({.at = {toTheRight ? 0 : -CREASE_WIDTH, -PAGE_SIZE.height / 2}, .touchable = false});
    return crease;
}

void FlipCard::build() {
    velko::FlipCard::build();
    const Point corner{-PAGE_SIZE.width, -PAGE_SIZE.height / 2};
    front().add<Image>({.at = corner}, "paper")->tile(PAGE_SIZE);
    front().addChild(makeCrease(false));
    const Point canvasCorner = corner + Point{PAGE_MARGIN, PAGE_MARGIN};
    _canvas = front().add<PixelImage>(
        {.at = canvasCorner},
        PixelBuffer(static_cast<int>(CANVAS_SIZE.width), static_cast<int>(CANVAS_SIZE.height)));
    // Grid and marks share the canvas's corner, so a cell's place is the same in all three. The
    // grid is a layer of its own, so painting a tile does not wipe out its lines.
    _grid = front().add<Image>({.at = canvasCorner, .tint = GRID_COLOR, .touchable = false}, "tile_frame");
    _grid->tile(CANVAS_SIZE);
    _marks = front().add<Node>({.at = canvasCorner, .touchable = false});

    // The back is seen mirrored once the page has turned over, so it is laid out to the right of the fold.
    back()
        .add<Image>({.at = {0, corner.y}, .tint = BACK_COLOR, .touchable = false}, "paper")
        ->tile(PAGE_SIZE);
    // The light falls on it from above and its edge catches it, so that the turned page reads as paper over
    // the table, not a hole in it.
    back().add<Quad>({.at = {0, corner.y}, .touchable = false}, PAGE_SIZE,
                     Corners::vertical(BACK_LIGHT, BACK_SHADOW));
    // A stroke spreads half its width to either side of its path, so the path is drawn in by 3 to
    // keep the 6 wide edge within the page.
    back()
        .add<Shape>({.touchable = false})
        ->stroke(Path::rect(Rect{{0, corner.y}, PAGE_SIZE}.inflated(-BACK_EDGE_WIDTH / 2), BACK_EDGE_WIDTH),
                 {.color = WHITE, .width = BACK_EDGE_WIDTH, .alpha = BACK_EDGE_ALPHA});
    back().addChild(makeCrease(true));
    // This has to come last, since it uses the canvas and the marks made above.
    prepare();
}

// Brings a used page back to its first state, so one card can serve again without being rebuilt.
void FlipCard::prepare() {
    _canvas->edit().clear({WHITE});
    _marks->removeChildren();
    _coords = blankPainting();
    showGrid(true);
}

void FlipCard::paint(Cell cell, int color, const Texture& swatch) {
    // A cell outside the painting is ignored before either the pixels or the record change.
    if (!_coords.contains(cell)) return;
    _canvas->edit().draw(swatch, Point{cell.col * 1.0, cell.row * 1.0} * TILE_SIZE);
    _coords[cell] = color;
}

// Marks pile up, even on the same cell, until `prepare` removes them. The cell is not checked
// against the painting's bounds.
void FlipCard::markWrong(Cell cell) {
    const Point center = Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE;
    constexpr double MARK_SIZE = 0.8 * TILE_SIZE;
    const auto mark = _marks->add<Image>({.at = center, .anchor = CENTER}, "icon_wrong");
    // The scale follows from the texture's width, so the mark is 0.8 of a tile wide whatever the
    // picture's size: one two tiles wide is scaled by 0.4.
    mark->setScale(MARK_SIZE / mark->texture().width());
}

}  // namespace velko::zazovazevoda
