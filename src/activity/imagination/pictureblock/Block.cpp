/*
 * Draws a piece as two siblings: an image that turns and a bevel that does not. The light must
 * keep coming from the same side, so the bevel is drawn anew for each footprint instead of turning
 * along. The orientation is the state both follow.
 */
#include "Block.h"

namespace velko::pictureblock {
namespace {

constexpr double BEVEL = 10;
constexpr double BEVEL_OPACITY = 0.75;
constexpr double HAIRLINE = 1;

double angleOf(int orientation) {
    // Negative angles turn counter-clockwise: orientation 1 gives -PI / 2.
    return -PI / 2 * orientation;
}

}  // namespace

Block::Block(const Cut& cut, const Texture& picture) : _coords(cut) {
    _image = make<Image>(picture.sub(cut.area()));
}

void Block::build() {
    addChild(_image);
    _image->setAnchor(CENTER);
    _bevel = add<Shape>({.touchable = false});
    drawBevel();
}

void Block::setOrientation(int orientation) {
    _orientation = orientation % MAX_ROTATION;
    _image->killTweens();
    _image->setRotation(angleOf(_orientation));
    drawBevel();
}

void Block::rotate() {
    const int from = _orientation;
    _orientation = (_orientation + 1) % MAX_ROTATION;
    _image->killTweens();
    // A turn still running is cut short at its end angle, so quick calls never leave the piece
    // askew. From 3 the turn runs on to -2 PI, which looks like 0, rather than back through three
    // quarters.
    _image->setRotation(angleOf(from));
    _bevel->setVisible(false);
    tween(*_image, ANIM_TIME).by(ROTATION, -PI / 2).then([this] { drawBevel(); });
}

// Light falls from the top left: the upper and left sides are lit, the others in shade.
void Block::drawBevel() {
    const Cell cells = span();
    const Rect outer = Rect::around({}, {cells.col * 1.0 * BLOCK_SIZE, cells.row * 1.0 * BLOCK_SIZE});
    // A piece of 1 by 2 cells has an outer edge of 130 by 260 and an inner one of 110 by 240.
    const Rect inner = outer.inflated(-BEVEL);
    const auto side = [](std::vector<Point> corners) { return Path::polygon(std::move(corners)); };
    struct Side {
        Path path;
        Color color;
    };
    const std::array sides{
        Side{side({outer.at(TOP_LEFT), outer.at(TOP_RIGHT), inner.at(TOP_RIGHT), inner.at(TOP_LEFT)}),
             0xE6E6E6},
        Side{side({outer.at(TOP_LEFT), inner.at(TOP_LEFT), inner.at(BOTTOM_LEFT), outer.at(BOTTOM_LEFT)}),
             0xB3B3B3},
        Side{side({outer.at(TOP_RIGHT), outer.at(BOTTOM_RIGHT), inner.at(BOTTOM_RIGHT), inner.at(TOP_RIGHT)}),
             0x666666},
        Side{side({outer.at(BOTTOM_LEFT), inner.at(BOTTOM_LEFT), inner.at(BOTTOM_RIGHT),
                   outer.at(BOTTOM_RIGHT)}),
             0x333333},
    };
    _bevel->clear();
    for (const auto& [path, color] : sides) {
        _bevel->fill(path, {.color = color, .alpha = BEVEL_OPACITY});
        _bevel->stroke(path, {.color = WHITE, .width = HAIRLINE, .alpha = BEVEL_OPACITY});
    }
    _bevel->setVisible(true);
}

}  // namespace velko::pictureblock
