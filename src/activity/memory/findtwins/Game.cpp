/*
 * Deals a two-row table of cards, one column wider than the level number, and drops it centred
 * below the dashboard.
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::findtwins {

Point cornerToCenter(const MatchTable& table, const Rect& area) {
    const Rect cards = table.localBounds();
    return area.origin() +
           Point{std::trunc((area.width - cards.width) / 2), std::trunc((area.height - cards.height) / 2)};
}

void Game::prepare(int level) {
    // Level 1 gives 2 columns, and level 5 and above 6.
    _playground->deal({std::min(level + 1, MOST_COLS), ROWS}, _cardTextures);
    playSound(SOUND_SHUFFLE);
    _playground->dropTo(cornerToCenter(*_playground, belowDashboard()));
}

}  // namespace velko::findtwins
