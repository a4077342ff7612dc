/*
 * Picks a texture by game number and kind of card, such as "screenshot_12", and falls back to a
 * shared one.
 */
#include "app/view/Screenshot.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko {

void Screenshot::build() {
    const std::string name =
        (_shown == Shown::alone ? "single_screenshot_" : "screenshot_") + std::to_string(_gameNo);
    add<Image>(assets().hasTexture(name) ? name : "no_screenshot")->setSize(SIZE);
}

}  // namespace velko
