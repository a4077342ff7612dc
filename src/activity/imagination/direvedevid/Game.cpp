/*
 * Reads the levels once and fits one reused playground to the screen for each of them. A level
 * needs prepare first, which lays out an empty field, and then init, which drops the first veggies
 * onto it.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"

namespace velko::direvedevid {
namespace {

constexpr int TOP = DASHBOARD_ROW;

}  // namespace

std::vector<Level> readLevels() {
    std::vector<Level> levels;
    for (const XmlNode level : dataXML().child("levels").children("level")) {
        const Level read{.map = mapRows(level.text()),
                         .types = level.intAttribute("types"),
                         .targets = level.intAttribute("targets"),
                         .pairs = splitNumbers(level.attribute("pairs"))};
        levels.push_back(read);
    }
    if (levels.empty()) throw DataError("the data file has no levels");
    return levels;
}

void Game::build() {
    _levels = readLevels();
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    PlayGround& board = *_playground;
    board.setScale(1);
    // Levels count from 1, and one past the last repeats the last. The scale is back at 1 by now,
    // so that the last level's shrinking does not enter the measurement.
    board.init(_levels.at(std::min<std::size_t>(level, _levels.size()) - 1));
    const int room = scaledHeight() - TOP;
    const Size size = board.bounds().size();
    // Only the height is fitted: a board 1024 high in a room of 768 is scaled by 0.75. Its bounds
    // are then read again to centre it.
    if (size.height > room) board.setScale(room / size.height);
    const Size shown = board.bounds().size();
    board.setPosition(
        {static_cast<double>((static_cast<int>(stageRect().width) - static_cast<int>(shown.width)) >> 1),
         static_cast<double>(TOP + ((room - static_cast<int>(shown.height)) >> 1))});
}

void Game::init(int /*level*/) {
    _playground->show();
}

}  // namespace velko::direvedevid
