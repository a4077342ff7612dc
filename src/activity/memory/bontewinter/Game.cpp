/*
 * Reads the levels as groups of alternatives and lays one of them out on the playground,
 * remembering which, so that a fresh playground can take it up again.
 */
#include "Game.h"

#include "app/view/base/GameFolder.h"
#include "engine/assets/DataError.h"

namespace velko::bontewinter {
namespace {}  // namespace

std::vector<std::vector<Level>> readLevels() {
    std::vector<std::vector<Level>> levels;
    for (const XmlNode group : dataXML().children("levels")) {
        std::vector<Level>& alternatives = levels.emplace_back();
        for (const XmlNode level : group.children("level")) {
            // The group is already in the list, so its size is the level's number, counted from 1.
            alternatives.push_back(parseLevel(level.text(), static_cast<int>(levels.size())));
        }
        if (alternatives.empty()) throw DataError("a level group without a level");
    }
    if (levels.size() < NO_LEVELS) throw DataError("the data file has fewer than eleven levels");
    return levels;
}

void Game::build() {
    _levels = readLevels();
    add<Quad>(stageRect().size(), Corners::all({BLACK, 0}))->setTouchable(false);
    addPlayGround();
}

void Game::addPlayGround() {
    if (_playground) _playground->dispose();
    _playground = add<PlayGround>();
}

void Game::prepare(int level) {
    // Levels count from 1; a number past the last group takes the last one.
    const std::vector<Level>& group = _levels.at(std::clamp<std::size_t>(level, 1, _levels.size()) - 1);
    const int count = static_cast<int>(group.size());
    // The pointer leads into _levels, which must not change after build() while it is in use.
    _current = &group.at(count > 1 ? GameFolder::current().nextAlternative(level, count) : 0);
    _playground->init(*_current);
}

void Game::clearGame() {
    addPlayGround();
    // Lays out the same alternative again, without asking the folder for the next.
    if (_current) _playground->init(*_current);
}

}  // namespace velko::bontewinter
