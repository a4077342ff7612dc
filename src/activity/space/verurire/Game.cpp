/*
 * Reads all boards once at build, then lays out a random one of the level's group in `prepare`,
 * with touches off until `init`.
 */
#include "Game.h"

#include "app/view/base/GameFolder.h"
#include "engine/assets/DataError.h"

namespace velko::verurire {

std::vector<std::vector<Board>> readBoards() {
    std::vector<std::vector<Board>> groups;
    for (const XmlNode group : dataXML().children("levels")) {
        std::vector<Board>& boards = groups.emplace_back();
        for (const XmlNode level : group.children("level")) boards.push_back(parseBoard(level.text()));
        if (boards.empty()) throw DataError("a group of flower boards is empty");
    }
    if (groups.empty()) throw DataError("there are no flower boards");
    return groups;
}

void Game::build() {
    _boards = readBoards();
    _playground = add<PlayGround>({.touchable = false});
}

void Game::prepare(int level) {
    // Levels count from 1, and those past the end reuse the last group: with 3 groups, level 5
    // takes index 2.
    const std::vector<Board>& group = _boards.at(std::min<std::size_t>(level, _boards.size()) - 1);
    _playground->init(group[rng().below(static_cast<int>(group.size()))]);
    _playground->setTouchable(false);
    // Comes after the board's `init`, since the fit measures the tiles laid there.
    _playground->fitBelowDashboard();
}

}  // namespace velko::verurire
