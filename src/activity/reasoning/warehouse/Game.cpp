/*
 * Draws a set of maps once, when the game is built, and hands the one for the current level to the
 * playground, so that a repeated level shows the same map.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/ui/Button.h"

namespace velko::warehouse {
namespace {

/// One from each of as many equal bands as there are levels; level 1 is always the first map.
std::vector<Board> chooseMaps(const std::vector<Board>& maps) {
    // With 30 maps and 7 levels a band holds 4: level 2 draws from indices 4 to 7, and the last
    // two maps stay out of the draw.
    const int bandSize = std::ssize(maps) / NO_LEVELS;
    if (bandSize == 0) throw DataError("there are fewer maps than levels");
    std::vector<Board> chosen{maps.front()};
    for (int band = 1; band < NO_LEVELS; ++band) {
        chosen.push_back(maps[band * bandSize + rng().shuffledIndices(bandSize).front()]);
    }
    return chosen;
}

}  // namespace

std::vector<Board> readMaps() {
    std::vector<Board> maps;
    for (const XmlNode level : dataXML().child("levels").children("level")) {
        // The constructor throws on a map that cannot be played, so one bad entry stops the whole
        // reading.
        maps.emplace_back(level.text());
    }
    return maps;
}

void Game::build() {
    _candidates = chooseMaps(readMaps());
    _playGround = add<PlayGround>(*this);

    const Texture icon = texture("icon_restore");
    const auto undo =
        add<Button>({.at = {icon.width() / 2, belowDashboard().center().y}, .anchor = CENTER_LEFT}, icon);
    listen(*undo, TRIGGERED, [this] { _playGround->restore(); });
}

void Game::prepare(int level) {
    // Levels count from 1, and `at` throws for a level beyond NO_LEVELS.
    _playGround->init(_candidates.at(level - 1));
    _playGround->fitInto(belowDashboard());
}

}  // namespace velko::warehouse
