/*
 * Fills the stage with a background, a close button that leads back to the settings, and a grid of
 * game cards. A pressed card sends its game's number up as `GAME_CHOSEN`, which is caught here and
 * starts that game.
 */
#include "app/view/menu/AllGames.h"

#include "app/Constants.h"
#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/view/menu/GameCardRenderer.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace velko {
namespace {

constexpr Point LIST_MARGIN{120, 10};
constexpr TileLayout CARD_LAYOUT{.columns = 4, .cell = GameCardRenderer::SIZE, .gap = 10, .margin = {25, 10}};

}  // namespace

void AllGames::build() {
    add<Image>({.at = stageCenter(), .anchor = CENTER}, Constants::START_BG_NAME);
    listen(*add<Button>(texture("icon_close")), TRIGGERED, [this] {
        removeFromParent();
        _root.showSettingPage();
    });
    addList();
    listen(GAME_CHOSEN, [this](int gameNo) { _root.launchActivity({.gameNo = gameNo}); });
}

void AllGames::addList() {
    const std::vector<int>& games = _root.resources().catalogue().allGames;
    const Rect area = stageRect().inflated(-LIST_MARGIN.x, -LIST_MARGIN.y);
    // The list uses this to fill a card for a position. It captures the catalogue's vector by
    // reference, so that vector must outlive the list.
    const auto fill = [this, &games](GameCardRenderer& card, int order) {
        card.show(_root, games[order], order);
    };
    add<ListView<GameCardRenderer>>({.at = area.origin()}, area.size(), CARD_LAYOUT, fill)
        ->setCount(static_cast<int>(games.size()));
}

}  // namespace velko
