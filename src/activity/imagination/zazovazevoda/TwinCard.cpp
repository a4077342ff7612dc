/*
 * Lays out the right page, whose print is the left page's canvas texture flipped over the fold.
 */
#include "TwinCard.h"

#include "FlipCard.h"

namespace velko::zazovazevoda {

void TwinCard::build() {
    add<Image>({.at = {0, -PAGE_SIZE.height / 2}, .touchable = false}, "paper")->tile(PAGE_SIZE);
    _image = add<Image>({.visible = false, .touchable = false}, Texture{});
    addChild(makeCrease(true));
}

void TwinCard::makeCopy(const Texture& canvas) {
    _image->setTexture(canvas);
    // The flipped image runs leftwards from here, so it ends on the fold at x = 0.
    _image->place({.at = {canvas.width(), -PAGE_SIZE.height / 2 + PAGE_MARGIN}});
    _image->setScale(-1, 1);
}

}  // namespace velko::zazovazevoda
