#pragma once

#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko {

/// Lays a scene's ground in its own colours over a backdrop that the game's dark tint has dulled, so that the
/// tint shows through by `1 - cover`: in the middle of the screen as the backdrop lies, taking no touches.
/// Added first to a play view, it stays while the boards of the levels slide over it.
inline Ptr<Image> addSunlitGround(Node& view, std::string_view texture, double cover) {
    const auto ground = view.add<Image>({.alpha = cover, .touchable = false}, texture);
    ground->setPosition({0, std::trunc((scaledHeight() - ground->height()) / 2)});
    return ground;
}

}  // namespace velko
