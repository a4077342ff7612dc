/*
 * Layers the glow, wedges and ribs, then tints the wedges by kind.
 */
#include "Parasol.h"

#include "engine/assets/AssetManager.h"

namespace velko::tilemaster {

void Parasol::build() {
    _glow = add<Image>({.anchor = CENTER, .visible = false}, "glow");
    for (const Texture& wedge : textures("parasol_"))
        _wedges.push_back(add<Image>({.anchor = CENTER}, wedge));
    add<Image>({.anchor = CENTER}, "base_parasol");
}

void Parasol::init(const std::vector<Color>& colors) {
    // Three colours run 0 1 2 0 1 2 0 1 over eight wedges; the list must not be empty, as its size
    // is the divisor.
    for (std::size_t i = 0; i < _wedges.size(); ++i) _wedges[i]->setTint(colors.at(i % colors.size()));
}

}  // namespace velko::tilemaster
