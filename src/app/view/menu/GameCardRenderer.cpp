/*
 * Builds the card for one game and starts loading that game as soon as a finger touches it. `show`
 * can be called again for another game, as it drops the former children and loading. The end or
 * cancelling of the touch lets the loading go, while a press sends the game's number up as
 * `GAME_CHOSEN`.
 */
#include "app/view/menu/GameCardRenderer.h"

#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/view/Labels.h"
#include "app/view/Screenshot.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr std::array<Color, 8> BANNER_COLORS{0x68A40F, 0x3C93F2, 0x9966FF, 0xD7569F,
                                             0xFB8B01, 0xCC3E3C, 0x9C27B0, 0x00BCD4};
constexpr Rect NAME_BOX{12, Screenshot::SIZE.height, 216, 75};
constexpr Rect GAMENO_BOX{156, 0, 84, 56};
constexpr double GAMENO_OPACITY = 0.8;
constexpr double FONT_SIZE = 28;
constexpr double CORNER_RADIUS = 14;

}  // namespace

void GameCardRenderer::show(SceneRoot& root, int activityNo, int order) {
    const auto face = make<Node>();
    // The mask rounds the corners of all that is on the face, so the banner can be a plain
    // rectangle.
    face->setMask(Path::rect({{}, SIZE}, CORNER_RADIUS));
    // The eight colours repeat: positions 1 and 9 look alike.
    face->add<Quad>(SIZE, BANNER_COLORS[order % BANNER_COLORS.size()]);
    face->add<Screenshot>(activityNo, Screenshot::Shown::inList);
    addFittedLine(*face, root.resources().catalogue().games.at(activityNo).name, NAME_BOX,
                  {.font = Font::bitmap, .size = FONT_SIZE, .color = WHITE});
    face->add<Quad>({.at = GAMENO_BOX.origin(), .alpha = GAMENO_OPACITY}, GAMENO_BOX.size(), WHITE);
    addFittedLine(*face, std::to_string(activityNo), GAMENO_BOX, {.font = Font::label, .size = FONT_SIZE});

    removeChildren();
    _preload.reset();
    const auto button = add<Button>(face);
    button->listen(TOUCH_BEGAN, [this, &root, activityNo] { _preload = root.preloadGame(activityNo); });
    // The local copy keeps the loading alive until `bubble` returns, even if `_preload` is cleared
    // meanwhile.
    button->listen(TRIGGERED, [this, activityNo] {
        // The launch takes the loading over.
        const std::shared_ptr<Preload> loading = _preload;
        bubble(GAME_CHOSEN, activityNo);
    });
    button->listen(TOUCH_ENDED, [this] { _preload.reset(); });
    button->listen(TOUCH_CANCELLED, [this] { _preload.reset(); });
}

}  // namespace velko
