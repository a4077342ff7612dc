/*
 * Lays out a white rounded face with an empty picture in its middle, then swaps the picture and
 * its tint on each update.
 */
#include "SymbolCard.h"

#include "engine/display/Shape.h"

namespace velko::samesymbol {
namespace {

constexpr double BG_ROUNDNESS = 40;

}  // namespace

void SymbolCard::build() {
    const Rect face{0, 0, BG_SIZE, BG_SIZE};
    add<Shape>()
        ->fill(Path::rect(face, BG_ROUNDNESS), {WHITE})
        .setFilter(Filter::dropShadow({0, 8}, 14, 0.35));
    _symbol = add<Image>({.at = face.center(), .anchor = CENTER}, Texture{});
    setPivot(face.center());
    setTouchable(false);
}

void SymbolCard::update(const Texture& picture, Color color) {
    _symbol->setTexture(picture);
    // The picture began with an empty texture, so it is centred anew for each one.
    _symbol->place({.at = Rect{0, 0, BG_SIZE, BG_SIZE}.center(), .anchor = CENTER});
    _symbol->setTint(color);
}

}  // namespace velko::samesymbol
