/*
 * Sets a picture in the middle of a transparent tile that serves as the button's face; paint later
 * changes that same picture through the pointer the star keeps.
 */
#include "Star.h"

namespace velko::twinklestar {
namespace {

constexpr Filter GLOW = Filter::glow(WHITE, 10, 0.8, 1.5);

Ptr<Node> faceAround(const Ptr<Image>& picture) {
    auto face = make<Node>();
    face->add<Quad>({.alpha = 0}, Size{Star::TILE_SIZE, Star::TILE_SIZE});
    picture->place({.at = {Star::TILE_SIZE / 2, Star::TILE_SIZE / 2}, .anchor = CENTER});
    face->addChild(picture);
    return face;
}

}  // namespace

// The base is initialised first, so the pointer is moved from only after the face holds the
// picture.
Star::Star(Ptr<Image> picture) : Button(faceAround(picture)), _picture(std::move(picture)) {}

void Star::build() {
    Button::build();
    setPivot({TILE_SIZE / 2, TILE_SIZE / 2});
}

void Star::paint(const Texture& pattern, Color color) {
    _picture->setTexture(pattern);
    _picture->setTint(color);
    setFilter(GLOW);
}

}  // namespace velko::twinklestar
