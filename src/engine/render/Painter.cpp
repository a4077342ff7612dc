/*
 * Turns boxes, grids, warped boxes, meshes and text into triangles in screen pixels and hands them
 * to the batcher along with their material. A drawing call gathers its triangles in `_triangles`
 * and ends in `flush`, which empties the list for the next one. Matrix, shade and colour mode come
 * from `_state` and are worked into each vertex as it is made, so the state has to be set before
 * drawing and a later change leaves finished vertices alone. `grid` holds the main choices: hard
 * or soft edges, how much of the brush's ink to draw, and which pixels it covers for good.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/render/Cut.h"

namespace velko {
namespace {

using GridLine = Painter::GridLine;

/// A box narrower than this many pixels would flicker or vanish with hard edges.
constexpr double HAIRLINE = 0.99;
/// Beyond this many pixels of a bitmap to one of the screen, sampling would skip some.
constexpr double MAX_PLAIN_REDUCTION = 2;
// The warp is worked out only at the crossings, so more cells follow a bend more closely, at a
// cost that grows with the square: 12 make 144 cells, or 288 triangles.
constexpr std::size_t WARP_CELLS = 12;
/// Of a picture's outline, that cut what is drawn of it; the rest are left uncut.
constexpr std::size_t MOST_OUTLINE_SIDES = 16;
/// A picture drawn with at most this many of its bitmap's pixels to one of the screen's, each way, is read
/// so closely round each point that its near outline holds all it shows (see the bake's `NEAR_REACH`).
constexpr double NEAR_REDUCTION = 1.5;
/// Of that, in its square, what rounding leaves over.
constexpr double CLOSE_ENOUGH = 1e-6;

Color multiply(Color a, Color b) {
    if (a == WHITE) return b;
    Color product = 0;
    // Adding 0x7F before dividing by 0xFF rounds to the nearest: 0x80 by 0x80 is (16384 + 127) /
    // 255 = 64, or 0x40.
    for (const int shift : {16, 8, 0})
        product |= ((a >> shift & 0xFF) * (b >> shift & 0xFF) + 0x7F) / 0xFF << shift;
    return product;
}

Color greyOf(Color color) {
    const auto [red, green, blue] = GREY_WEIGHTS;
    const float level = red * (color >> 16 & 0xFF) + green * (color >> 8 & 0xFF) + blue * (color & 0xFF);
    // The factor repeats one byte in all three channels: a level of 0x4C becomes 0x4C4C4C.
    return static_cast<Color>(std::lround(level)) * 0x010101;
}

Shade shadeAt(const Corners& corners, double across, double down) {
    return mix(mix(corners.topLeft, corners.topRight, across),
               mix(corners.bottomLeft, corners.bottomRight, across), down);
}

// Lines must be given in rising order and there must be at least one; `grid` turns away a length
// of zero before anything divides by it.
double lengthOf(std::span<const GridLine> lines) {
    return lines.back().at - lines.front().at;
}

// Soft edges put lines half a pixel or more outside the box, and the clamp gives those the shade
// of the nearest edge.
double shareOf(std::span<const GridLine> lines, double at) {
    return std::clamp((at - lines.front().at) / lengthOf(lines), 0.0, 1.0);
}

/// The same lines with the first and the last made into ramps one pixel wide.
std::vector<GridLine> softened(std::span<const GridLine> lines, double pixel) {
    // A box thinner than a pixel keeps its total weight by growing fainter. From 10 to 10.4 with a
    // pixel of 1, coverage is 0.4 and the ramps run from 9.2 over 10.2 to 11.2, which adds up to
    // 0.4 again.
    const double coverage = std::min(lengthOf(lines) / pixel, 1.0);
    const double inset = std::min(pixel, lengthOf(lines)) / 2;
    const GridLine first = lines.front(), last = lines.back();
    const double stretch = (last.source - first.source) / lengthOf(lines);

    // With a pixel of 1, a box from 10 to 20 gets lines at 9.5, 10.5, 19.5 and 20.5 with coverage
    // 0, 1, 1 and 0. The outermost lines keep the box's own end of the brush, so nothing beyond it
    // is read.
    std::vector<GridLine> soft{{first.at + inset - pixel, first.source, 0}};
    for (const GridLine& line : lines) {
        // In a thin box both limits meet in the middle, and rounding may put the lower one above
        // the upper. `std::clamp` does not allow that; this nesting does.
        const double at = std::min(std::max(line.at, first.at + inset), last.at - inset);
        // A line that is moved takes its place in the brush along, so the picture does not shift
        // under the softened edge.
        soft.push_back({at, line.source + (at - line.at) * stretch, coverage});
    }
    soft.push_back({last.at - inset + pixel, last.source, 0});
    return soft;
}

}  // namespace

Painter::State Painter::State::nested(const Matrix& transform, Shade ownShade,
                                      const ColorMode& ownMode) const {
    State inner{toPixels * transform, {shade.color, shade.alpha * ownShade.alpha}, colorMode};
    // Under a flat ancestor the inherited colour is final: a child adds only its transform and its
    // alpha.
    if (colorMode == ColorMode::Kind::flat) return inner;
    const bool flat = ownMode.kind == ColorMode::Kind::flat;
    // A child's own flat colour takes the place of its shade's colour, but is still tinted by what
    // it inherits.
    inner.shade.color = multiply(shade.color, flat ? ownMode.color : ownShade.color);
    // Once the mode is flat, `colorOf` no longer turns anything grey, so a grey ancestor has to be
    // applied here.
    if (flat && colorMode == ColorMode::Kind::grey) inner.shade.color = greyOf(inner.shade.color);
    if (ownMode.kind != ColorMode::Kind::normal) inner.colorMode = ownMode.kind;
    return inner;
}

Painter::Painter(GlyphAtlas& glyphs, Size target, const Matrix& toPixels, VertexRoom* room)
    : _glyphs(glyphs), _batcher(target, room), _state{toPixels} {}

double Painter::scale() const {
    // The geometric mean of both directions: stretched 2 by 8, the scale is 4. A mirrored matrix
    // has a negative determinant, hence the absolute value.
    return std::sqrt(std::abs(_state.toPixels.determinant()));
}

bool Painter::shows(const Rect& box) const {
    // The extra pixel leaves room for soft edges, which reach past the box.
    return _state.toPixels.map(box).inflated(1).intersects(_batcher.visibleArea());
}

// Two triangles for each cell between so many lines.
void Painter::addCells(std::size_t columns, std::size_t rows, const auto& vertexAt) {
    // Each crossing is worked out once, though up to four cells use it. Lines of 4 by 4 give 16
    // crossings, 9 cells and 54 vertices.
    _crossings.clear();
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) _crossings.push_back(vertexAt(column, row));
    }
    for (std::size_t row = 1; row < rows; ++row) {
        for (std::size_t column = 1; column < columns; ++column) {
            // These pointers stay valid while triangles are added, because only `_triangles` grows
            // here.
            const Vertex* above = &_crossings[(row - 1) * columns + column - 1];
            const Vertex* below = above + columns;
            // The diagonal's ends give the middle its shade; in a game's veil they are the light corners.
            _triangles.insert(_triangles.end(), {above[0], above[1], below[0], above[1], below[1], below[0]});
        }
    }
}

// Its sides along the edges of the picture cut nothing: what lies beyond them, in the box's soft edge, shows
// the picture's own edge.
void Painter::cutToOutline(std::size_t first, std::span<const Point> outline, const Rect& picture,
                           const auto& toPixels) {
    std::array<CutLine, MOST_OUTLINE_SIDES> lines;
    std::size_t count = 0;
    // The average of the corners lies inside a convex outline, which makes it a sure mark for the
    // inner side of every line.
    Point middle;
    for (const Point corner : outline) middle = middle + toPixels(corner);
    middle = middle * (1.0 / static_cast<double>(outline.size()));
    // Stopping at the limit is harmless to the picture: sides left out only let more transparent
    // area be drawn.
    for (std::size_t i = 0; i < outline.size() && count < lines.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        const bool alongAnEdge = (a.x == b.x && (a.x <= picture.x || a.x >= picture.right())) ||
                                 (a.y == b.y && (a.y <= picture.y || a.y >= picture.bottom()));
        if (alongAnEdge) continue;
        const Point from = toPixels(a), to = toPixels(b);
        // Inward, whichever way the outline turns on the screen.
        lines[count++] = cross(to - from, middle - from) >= 0 ? CutLine{from, to} : CutLine{to, from};
    }
    cutTriangles<MOST_OUTLINE_SIDES>(_triangles, first, std::span(lines).first(count), _cutOff);
}

void Painter::box(const Rect& box, const Corners& corners, const Brush& brush) {
    // Position and source are the same, so the brush is read in the box's own units.
    const std::array<GridLine, 2> columns{{{box.x, box.x}, {box.right(), box.right()}}};
    const std::array<GridLine, 2> rows{{{box.y, box.y}, {box.bottom(), box.bottom()}}};
    grid(columns, rows, corners, brush);
}

void Painter::grid(std::span<const GridLine> columns, std::span<const GridLine> rows, const Corners& corners,
                   const Brush& brush, const Ink& ink) {
    const Rect area{columns.front().at, rows.front().at, lengthOf(columns), lengthOf(rows)};
    const auto [leastAlpha, mostAlpha] = std::minmax(
        {corners.topLeft.alpha, corners.topRight.alpha, corners.bottomLeft.alpha, corners.bottomRight.alpha});
    // This also guards the divisions by the area's width and height further down.
    if (area.empty() || mostAlpha <= 0 || !shows(area)) return;

    const Brush used = recolored(brush);
    const bool even = corners == Corners::all(corners.topLeft);
    const auto addGrid = [&](std::span<const GridLine> xs, std::span<const GridLine> ys) {
        addCells(xs.size(), ys.size(), [&](std::size_t column, std::size_t row) {
            const GridLine &x = xs[column], &y = ys[row];
            // The share is taken of the whole box, not of the lines passed in, so a gradient stays
            // in place when softening moves the lines.
            Shade shade =
                even ? corners.topLeft : shadeAt(corners, shareOf(columns, x.at), shareOf(rows, y.at));
            shade.alpha *= x.coverage * y.coverage;
            return vertex({x.at, y.at}, {x.source, y.source}, colorOf(shade), used);
        });
    };

    // Upright edges stay hard, so that tiles meet without a seam.
    const Matrix& m = _state.toPixels;
    // The size of a screen pixel in the box's units, each way: at a scale of 2 it is 0.5.
    const Size pixel{1 / Point{m.a, m.b}.length(), 1 / Point{m.c, m.d}.length()};
    const bool hard =
        isUpright(m) && area.width > HAIRLINE * pixel.width && area.height > HAIRLINE * pixel.height;
    // Each of the ink's edges lies where the whole box would show that line of the brush.
    const auto lineAt = [](std::span<const GridLine> lines, double source) {
        // For a box from 100 to 300 that shows the brush from 0 to 50, source 10 lies at 100 + 10
        // * 200 / 50 = 140.
        const GridLine &first = lines.front(), &last = lines.back();
        return GridLine{first.at + (source - first.source) * lengthOf(lines) / (last.source - first.source),
                        source};
    };
    // Only with a single cell does one straight stretch lead from brush to box, which `lineAt`
    // relies on.
    const bool oneCell = even && columns.size() == 2 && rows.size() == 2;
    const auto at = [&](Point source) {
        return Point{lineAt(columns, source.x).at, lineAt(rows, source.y).at};
    };
    // Serves only to measure how much the bitmap is reduced; vertices still use `used`. With 50
    // units of brush over 200 of box, `toUv` is scaled by 0.25.
    Brush stretched = used;
    stretched.toUv =
        used.toUv * Matrix::scaling((columns.back().source - columns.front().source) / area.width,
                                    (rows.back().source - rows.front().source) / area.height);
    if (oneCell && hard && !ink.parts.empty()) {
        // Parts must not overlap, or a translucent brush would blend twice where they do.
        for (const Rect& part : ink.parts) {
            const std::array xs{lineAt(columns, part.x), lineAt(columns, part.right())};
            const std::array ys{lineAt(rows, part.y), lineAt(rows, part.bottom())};
            addGrid(xs, ys);
        }
    } else if (oneCell && hard && ink.outline.size() >= 3) {
        // Its sides lie on the box's hard edges or where the brush is transparent.
        const Rgba color = colorOf(corners.topLeft);
        const Vertex start = vertex(at(ink.outline[0]), ink.outline[0], color, used);
        // A fan from the first corner, which fills the outline only if it is convex: five corners
        // make three triangles.
        for (std::size_t i = 2; i < ink.outline.size(); ++i) {
            _triangles.insert(_triangles.end(),
                              {start, vertex(at(ink.outline[i - 1]), ink.outline[i - 1], color, used),
                               vertex(at(ink.outline[i]), ink.outline[i], color, used)});
        }
    } else {
        const std::size_t first = _triangles.size();
        const Rect picture{columns.front().source, rows.front().source,
                           columns.back().source - columns.front().source,
                           rows.back().source - rows.front().source};
        const auto toScreen = [&](Point source) { return _state.toPixels.map(at(source)); };
        hard ? addGrid(columns, rows) : addGrid(softened(columns, pixel.width), softened(rows, pixel.height));
        // Read closely, a turned picture shows nothing beyond its near outline.
        const std::span<const Point> outline =
            !hard && ink.near.size() >= 3 && isReadClosely(stretched) ? ink.near : ink.outline;
        // A hard box of one cell with an outline was drawn as a fan or as parts above, so this
        // cuts only soft ones.
        if (oneCell && outline.size() >= 3) cutToOutline(first, outline, picture, toScreen);
    }

    const bool minified = isMinified(stretched);
    const bool full = leastAlpha * _state.shade.alpha >= 1;
    Rect cover;
    // The solid box speaks of the bitmap's own alpha. A stencil recalculates alpha from the
    // brush's parameters, and a second bitmap or another sampling reads something else.
    const bool ownAlpha = used.material.sampling == Sampling::plain && !used.material.second &&
                          used.material.coloring != Coloring::stencil;
    if (oneCell && hard && full && !minified && ownAlpha && !ink.solid.empty()) {
        // Within one of the parts, whose triangles cover every pixel whose middle lies within it.
        Rect solid = ink.parts.empty() ? ink.solid : Rect{};
        // The gaps between parts are not drawn, so the cover may not span them; the largest
        // overlap with a single part is taken.
        for (const Rect& part : ink.parts) {
            const Rect within = part.intersection(ink.solid);
            if (within.width * within.height > solid.width * solid.height) solid = within;
        }
        if (!solid.empty()) cover = m.map(Rect::between(at(solid.origin()), at(solid.at(BOTTOM_RIGHT))));
    }
    flush(used, {.minified = minified, .solidBox = hard && brush.opaque && full, .cover = cover});
}

void Painter::warpedBox(const Rect& box, const Brush& brush, const std::function<Point(Point)>& warp) {
    const Brush used = recolored(brush);
    const Rgba color = colorOf({});
    // The parameters are doubles on purpose: with whole numbers, 5 / 12 would be 0 and the cells
    // would collapse.
    addCells(WARP_CELLS + 1, WARP_CELLS + 1, [&](double column, double row) {
        const Point source = box.at({column / WARP_CELLS, row / WARP_CELLS});
        return vertex(warp(source), source, color, used);
    });
    flush(used, {});
}

void Painter::mesh(const Mesh& mesh, Shade shade, const Brush& brush) {
    const Brush used = recolored(brush);
    const Rgba full = colorOf(shade);
    // Made where it is kept: made apart and copied in, a vertex took about twice as long.
    const std::size_t first = _triangles.size();
    _triangles.resize(first + mesh.size());
    // Taken after the resize, which may move the vertices; nothing grows the list while the
    // pointer is in use.
    Vertex* kept = _triangles.data() + first;
    for (const auto& [position, coverage] : mesh) {
        // Full and zero coverage skip the colour arithmetic; only points in between need a colour
        // of their own.
        const Rgba color = coverage == 1   ? full
                           : coverage == 0 ? Rgba{}
                                           : colorOf({shade.color, shade.alpha * coverage});
        place(*kept++, position, position, color, used);
    }
    flush(used, {.minified = isMinified(used)});
}

void Painter::text(const TextLayout& layout, Color color, double thickening) {
    const double pixelsPerEm = layout.size * scale();
    const Rgba ink = colorOf({color});
    Brush brush;
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Glyph& glyph = _glyphs.glyph(layout.font, letter.character);
        if (!glyph.field) continue;
        // One flush carries one material, so letters already gathered must go out before the
        // bitmap changes.
        if (glyph.field.bitmap().get() != brush.material.bitmap) flush(brush, {});
        brush = glyph.brush(pixelsPerEm, thickening);
        const Rect box = glyph.inkBox(pixelsPerEm, thickening);
        addCells(2, 2, [&](double column, double row) {
            // The ink box is in ems, so the layout's size scales it before the pen moves it into
            // place.
            const Point source = box.at({column, row});
            return vertex(letter.pen + source * layout.size, source, ink, brush);
        });
    }
    // Sends the last run of letters. A layout without any also gets here, with no triangles.
    flush(brush, {});
}

Brush Painter::recolored(const Brush& brush) const {
    const bool hasOwnColors = brush.material.bitmap && brush.material.coloring == Coloring::normal;
    // Stencils and brushes without a bitmap take their colour from the vertices, where `colorOf`
    // applies the mode.
    if (!hasOwnColors || _state.colorMode == ColorMode::Kind::normal) return brush;
    if (_state.colorMode == ColorMode::Kind::flat) return brush.stencil();
    Brush grey = brush;
    grey.material.coloring = Coloring::grey;
    return grey;
}

Rgba Painter::colorOf(Shade shade) const {
    Color color = _state.shade.color;
    if (_state.colorMode != ColorMode::Kind::flat) color = multiply(color, shade.color);
    if (_state.colorMode == ColorMode::Kind::grey) color = greyOf(color);
    // Blending adds this to the target scaled by one minus alpha, which is right only for
    // premultiplied colours.
    return premultiplied({color, shade.alpha * _state.shade.alpha});
}

Vertex Painter::vertex(Point position, Point source, Rgba color, const Brush& brush) const {
    Vertex made;
    place(made, position, source, color, brush);
    return made;
}

void Painter::place(Vertex& vertex, Point position, Point source, Rgba color, const Brush& brush) const {
    // Braces refuse to turn a double into a float silently, so each value is converted by name.
    const auto narrow = [](double value) { return static_cast<float>(value); };
    const Point pixel = _state.toPixels.map(position);
    const Point uv = brush.toUv.map(source);
    const Point pq = brush.parameters;
    vertex = {narrow(pixel.x), narrow(pixel.y), narrow(uv.x), narrow(uv.y),
              narrow(pq.x),    narrow(pq.y),    color};
}

bool Painter::isMinified(const Brush& brush) const {
    const Bitmap* bitmap = brush.material.bitmap;
    if (brush.material.sampling != Sampling::plain || bitmap->height() == 1) return false;
    // Bitmap pixels to one unit of the brush. A 400 by 400 bitmap over 100 by 100 units gives 4:
    // minified at a scale of 1, but not at 2, where the limit is 4 too.
    const double texels = std::sqrt(std::abs(brush.toUv.determinant()) * bitmap->width() * bitmap->height());
    return texels > MAX_PLAIN_REDUCTION * scale();
}

// The largest stretch of the map from the screen's pixels to the bitmap's.
bool Painter::isReadClosely(const Brush& brush) const {
    const Bitmap* bitmap = brush.material.bitmap;
    if (brush.material.sampling != Sampling::plain || !bitmap) return false;
    const Matrix& m = _state.toPixels;
    // Offsets are left out, since only the stretch counts.
    const Matrix toBitmap = Matrix::scaling(bitmap->width(), bitmap->height()) *
                            Matrix{brush.toUv.a, brush.toUv.b, brush.toUv.c, brush.toUv.d} *
                            Matrix{m.a, m.b, m.c, m.d}.inverted();
    const double squares =
        toBitmap.a * toBitmap.a + toBitmap.b * toBitmap.b + toBitmap.c * toBitmap.c + toBitmap.d * toBitmap.d;
    const double determinant = toBitmap.determinant();
    // The square of the larger stretch, from the sum of both squares and their product. Stretches
    // of 1.5 and 1 give 3.25 and 1.5, so (3.25 + 1.25) / 2 = 2.25, just within the limit. With
    // equal stretches rounding can push the root's content below zero, which `std::max` catches.
    const double most =
        (squares + std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant))) / 2;
    return most <= NEAR_REDUCTION * NEAR_REDUCTION * (1 + CLOSE_ENOUGH);
}

void Painter::flush(const Brush& brush, Batcher::Traits traits) {
    _batcher.add(brush.material, _triangles, traits);
    // Without this, the next call would send these triangles again with its own material. Clearing
    // keeps the memory for reuse.
    _triangles.clear();
}

}  // namespace velko
