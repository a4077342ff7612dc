#include "SlicedImage.h"

#include "engine/display/Text.h"

namespace velko::chefslash {
namespace {

constexpr TextStyle SHARE_STYLE{.font = Font::score, .size = 48, .color = 0xFFFF00};
/// Shaved off each cut edge, so that the cuts show before the pieces part.
constexpr double SEAM = 1;

}  // namespace

SlicedImage::SlicedImage(const Texture& picture, const Piece& piece, std::string share) {
    const Rect whole = Rect::around({}, picture.size());
    const auto corners = whole.corners();
    std::vector<Point> outline(corners.begin(), corners.end());
    for (const HalfPlane& side : piece.region) outline = side.inset(SEAM).clip(outline);
    if (!outline.empty()) fill(Path::polygon(outline), {.texture = picture, .textureOrigin = whole.origin()});
    add<Text>({.at = piece.middle, .anchor = CENTER}, std::move(share), SHARE_STYLE);
}

}  // namespace velko::chefslash
