#include "Item.h"

#include <algorithm>

namespace velko::myshadow {
namespace {

constexpr double SHADOW_ALPHA = 0.8;
/// The cast shadow is drawn slanted by 0.75 rad and flattened to 0.4: of a picture's height, this much is
/// left.
constexpr double CAST_HEIGHT = 0.2927;

}  // namespace

Item::Item(std::string id, bool isShadow) : _id(std::move(id)), _isShadow(isShadow) {}

void Item::build() {
    const Texture texture = velko::texture(_id);
    const double scale = std::min(MAX_SIZE / texture.width(), MAX_SIZE / texture.height());
    // Its texture starts at the picture's left edge and ends at the feet.
    _cast = add<Image>({.at = {-texture.width() / 2 * scale, -CAST_HEIGHT * texture.height() * scale},
                        .scale = scale,
                        .alpha = SHADOW_ALPHA,
                        .visible = false,
                        .touchable = false},
                       "cast_" + _id);
    _cast->setColorMode(ColorMode::flat(BLACK));
    _silhouette = add<Image>(
        {.anchor = BOTTOM_CENTER, .scale = scale, .alpha = SHADOW_ALPHA, .visible = _isShadow}, texture);
    _silhouette->hitOpaquePixelsOnly();
    _picture = add<Image>({.anchor = BOTTOM_CENTER, .scale = scale, .visible = !_isShadow}, texture);
}

void Item::setShadowColor(Color color) {
    _shadowColor = color;
    _silhouette->setColorMode(ColorMode::flat(color));
}

void Item::reveal() {
    _cast->setVisible(true);
}

}  // namespace velko::myshadow
