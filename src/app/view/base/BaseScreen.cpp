/*
 * Turns button presses into a screen's answer and fetches pictures straight from the application's
 * assets.
 */
#include "app/view/base/BaseScreen.h"

#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"

namespace velko {

void BaseScreen::answerWith(Button& button, const Event<>& event) {
    // The event is captured by reference, so it must outlive the button, as `SUBMIT` and `CANCEL`
    // do.
    listen(button, TRIGGERED, [this, &event] {
        setTouchable(false);
        emit(event);
    });
}

Texture BaseScreen::appTexture(std::string_view name) {
    return GameFolder::current().appAssets().texture(name);
}

std::vector<Texture> BaseScreen::appTextures(std::string_view prefix) {
    return GameFolder::current().appAssets().textures(prefix);
}

}  // namespace velko
