#include "app/view/badge/PodiumAnimation.h"

#include <algorithm>

#include "app/view/badge/Award.h"
#include "app/view/badge/Badge.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double PODIUM_MARGIN = 32;
constexpr Filter PODIUM_SHADOW = Filter::dropShadow({7, 7});
/// From the stand's picture's bottom up to the middle of its top, where the card stands.
constexpr double STAND_TOP = 143;
/// The card is shown larger than in the album, as far as the screen above the stand allows.
constexpr double LARGEST_CARD_SCALE = 1.8;
constexpr double ROOM_ABOVE_CARD = 96;

}  // namespace

void PodiumAnimation::build() {
    const Rect stage = stageRect();
    add<Image>({.at = stageCenter(), .anchor = CENTER}, "podium_bg");
    const Point standFoot = stage.at(BOTTOM_CENTER) - Point{0, PODIUM_MARGIN};
    add<Image>({.at = standFoot, .anchor = BOTTOM_CENTER}, "card_podium")->setFilter(PODIUM_SHADOW);
    const auto close = add<Button>({.at = stage.at(TOP_RIGHT), .anchor = TOP_RIGHT}, texture("icon_close"));
    listen(*close, TRIGGERED, [this] { removeFromParent(); });

    // The card lands standing on the stand's top.
    const Point standTop = standFoot - Point{0, STAND_TOP};
    const double scale = std::min(LARGEST_CARD_SCALE, (standTop.y - ROOM_ABOVE_CARD) / Badge::SIZE.height);
    const auto onStand = add<Node>({.at = standTop, .scale = scale});
    onStand->add<Award>(_resources, _record, _index)->dropTo({0, -Badge::SIZE.height / 2});
    audio().play(*this, "magic_star_vibrate");
}

}  // namespace velko
