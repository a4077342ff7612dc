#include "activity/common/JigsawPiece.h"

namespace velko {
namespace {

/// What the saw takes off each piece, so that the cut shows where two meet.
constexpr double KERF = 0.6;

/// Moves a clockwise outline inward.
Path trimmed(const Path& outline) {
    std::vector<Point> points = outline.contours().front().points;
    if (points.front() == points.back()) points.pop_back();
    std::vector<Point> moved;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        const Point in = (points[i] - points[(i + count - 1) % count]).normalized();
        const Point out = (points[(i + 1) % count] - points[i]).normalized();
        moved.push_back(points[i] + (in + out).rotated(PI / 2) * KERF / (1 + dot(in, out)));
    }
    return Path::polygon(std::move(moved));
}

}  // namespace

JigsawPiece::JigsawPiece(const Texture& picture, const PieceBorders& borders)
    : _cell(borders.cell), _sourceRect(borders.sourceRect()) {
    fill(trimmed(borders.outline()), {.texture = picture, .textureOrigin = -_sourceRect.origin()});
}

}  // namespace velko
