#include "app/view/base/BaseScreen.h"

#include "app/SceneManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Button.h"

namespace velko {

void BaseScreen::answerWith(Button& button, const Event<>& event) {
    listen(button, TRIGGERED, [this, &event] {
        setTouchable(false);
        emit(event);
    });
}

Texture BaseScreen::appTexture(std::string_view name) {
    return SceneManager::instance().assetManager().texture(name);
}

std::vector<Texture> BaseScreen::appTextures(std::string_view prefix) {
    return SceneManager::instance().assetManager().textures(prefix);
}

}  // namespace velko
