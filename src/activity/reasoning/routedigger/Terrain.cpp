/*
 * Turns the opacity of a picture into fixed collision bodies, one for each grid cell that holds
 * soil. `invalidate` drops the body of each cell in a region and builds a new one from `contour`,
 * which samples `iso` on a finer grid and asks `crossing` where the soil ends between two samples.
 * The picture is held by reference, so it must outlive the terrain. Cells lie row by row in
 * `_cells`.
 */
#include "Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velko::routedigger {
namespace {

/// Halvings that place a boundary crossing on a sample edge.
constexpr int ISO_QUALITY = 8;
constexpr double HALF_OPAQUE = 128;

// Truncates, then clamps, so a region that reaches past the picture ends at a border cell: with 43
// columns of 30 units, 1290 / 30 = 43 becomes 42. `limit` must be at least 1.
int clampIndex(double value, int limit) {
    return std::clamp(static_cast<int>(value), 0, limit - 1);
}

}  // namespace

// Rounding up keeps a partial last column or row: a width of 1280 gives 43 columns, the last
// reaching to 1290.
Terrain::Terrain(const PixelBuffer& picture, double cellSize, double subSize)
    : _picture(picture),
      _cellSize(cellSize),
      _subSize(subSize),
      _width(static_cast<int>(std::ceil(picture.width() / cellSize))),
      _height(static_cast<int>(std::ceil(picture.height() / cellSize))),
      _cells(static_cast<std::size_t>(_width * _height)) {}

// Blends the alpha of the four pixels around the point. Between 255 on the left and 0 on the
// right, a quarter of the way across gives 191.25 and so -63.25, solid. Exactly half gives 0,
// which callers count as open since they test for below 0.
double Terrain::iso(double x, double y) const {
    const int ix = clampIndex(x, _picture.width());
    const int iy = clampIndex(y, _picture.height());
    // Past the right or bottom edge the fraction becomes 1, so only pixels beyond the picture
    // count; they read as 0 and the result is 128, open.
    const double fx = std::clamp(x - ix, 0.0, 1.0);
    const double fy = std::clamp(y - iy, 0.0, 1.0);
    const auto alpha = [this](int px, int py) -> double {
        return _picture.pixels().contains(px, py) ? _picture.pixels().at(px, py).alpha : 0;
    };
    const double v = (1 - fx) * (1 - fy) * alpha(ix, iy) + fx * (1 - fy) * alpha(ix + 1, iy) +
                     (1 - fx) * fy * alpha(ix, iy + 1) + fx * fy * alpha(ix + 1, iy + 1);
    return HALF_OPAQUE - v;
}

// `solid` stays on a solid point and `open` on an open one throughout, so the arguments must not
// be swapped. Eight halvings shrink a gap of 5 units to about 0.02.
Point Terrain::crossing(Point solid, Point open) const {
    for (int i = 0; i < ISO_QUALITY; ++i) {
        const Point middle = (solid + open) / 2;
        (iso(middle.x, middle.y) < 0 ? solid : open) = middle;
    }
    return (solid + open) / 2;
}

std::vector<std::vector<Point>> Terrain::contour(int column, int row) const {
    // Cells of 30 with samples 5 apart give 6 squares a side, hence 7 sample points a side,
    // borders included. Neighbouring cells sample the same border points.
    const int samples = static_cast<int>(std::lround(_cellSize / _subSize));
    const Point origin{column * _cellSize, row * _cellSize};
    const auto at = [&](int i, int j) { return origin + Point{i * _subSize, j * _subSize}; };
    std::vector<std::vector<bool>> solid(samples + 1, std::vector<bool>(samples + 1));
    bool anySolid = false;
    bool allSolid = true;
    for (int j = 0; j <= samples; ++j) {
        for (int i = 0; i <= samples; ++i) {
            const Point p = at(i, j);
            solid[j][i] = iso(p.x, p.y) < 0;
            anySolid = anySolid || solid[j][i];
            allSolid = allSolid && solid[j][i];
        }
    }
    if (!anySolid) return {};
    const auto box = [](Point from, Point to) {
        return std::vector<Point>{from, {to.x, from.y}, to, {from.x, to.y}};
    };
    // A cell solid at every sample needs one box instead of a run for each row.
    if (allSolid) return {box(at(0, 0), at(samples, samples))};

    std::vector<std::vector<Point>> pieces;
    for (int j = 0; j < samples; ++j) {
        // Squares solid at all four corners join into runs along the row.
        int runStart = -1;
        // Goes one step past the last square so that a run reaching the cell's edge is closed too:
        // if squares 2 to 5 are full, the box is added at `i` = 6.
        for (int i = 0; i <= samples; ++i) {
            const bool full =
                i < samples && solid[j][i] && solid[j][i + 1] && solid[j + 1][i] && solid[j + 1][i + 1];
            if (full && runStart < 0) runStart = i;
            if (!full && runStart >= 0) {
                pieces.push_back(box(at(runStart, j), at(i, j + 1)));
                runStart = -1;
            }
            if (full || i == samples) continue;
            // Clockwise round the square, each solid corner and each edge where the soil ends. Every case
            // gives one convex piece; a saddle joins its two solid corners.
            const std::array<Point, 4> corners{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            const std::array<bool, 4> inside{solid[j][i], solid[j][i + 1], solid[j + 1][i + 1],
                                             solid[j + 1][i]};
            std::vector<Point> piece;
            // With only the top left corner solid this yields that corner, the crossing to its
            // right and the crossing below it: a triangle. A saddle yields six points.
            for (int k = 0; k < 4; ++k) {
                const int next = (k + 1) % 4;
                if (inside[k]) piece.push_back(corners[k]);
                if (inside[k] != inside[next]) {
                    piece.push_back(inside[k] ? crossing(corners[k], corners[next])
                                              : crossing(corners[next], corners[k]));
                }
            }
            // A square with no solid corner gives no points; one solid corner already gives three.
            if (piece.size() >= 3) pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void Terrain::invalidate(const Rect& region, physics::World& space) {
    const int firstColumn = clampIndex(region.x / _cellSize, _width);
    const int lastColumn = clampIndex(region.right() / _cellSize, _width);
    const int firstRow = clampIndex(region.y / _cellSize, _height);
    const int lastRow = clampIndex(region.bottom() / _cellSize, _height);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            physics::BodyPtr& slot = _cells[row * _width + column];
            if (slot) space.remove(*slot);
            // The slot must end up empty when the cell has no soil left, or the next pass would
            // remove the same body twice.
            slot.reset();
            const auto pieces = contour(column, row);
            if (pieces.empty()) continue;
            slot = space.add(physics::BodyKind::fixed);
            for (const auto& piece : pieces) slot->addPolygon(piece);
        }
    }
}

void Terrain::reset() {
    std::ranges::fill(_cells, nullptr);
}

}  // namespace velko::routedigger
