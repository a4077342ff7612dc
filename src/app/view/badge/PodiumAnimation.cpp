#include "app/view/badge/PodiumAnimation.h"

#include "app/view/badge/Award.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double PODIUM_MARGIN = 32;
constexpr Filter PODIUM_SHADOW = Filter::dropShadow({7, 7});

}  // namespace

void PodiumAnimation::build() {
    const Rect stage = stageRect();
    add<Image>({.at = stageCenter(), .anchor = CENTER}, "podium_bg");
    add<Image>({.at = stage.at(BOTTOM_CENTER) - Point{0, PODIUM_MARGIN}, .anchor = BOTTOM_CENTER},
               "card_podium")
        ->setFilter(PODIUM_SHADOW);
    const auto close = add<Button>({.at = stage.at(TOP_RIGHT), .anchor = TOP_RIGHT}, texture("icon_close"));
    listen(*close, TRIGGERED, [this] { removeFromParent(); });

    add<Award>(_record, _index)->dropTo(stageCenter());
    audio().play(*this, "magic_star_vibrate");
}

}  // namespace velko
