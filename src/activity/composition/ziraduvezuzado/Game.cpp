/*
 * Ties the word lists to the playground: prepare draws a word and lays it out standing still, init
 * sets it going, the frame handler rolls it while the game is playing, and WORD_ENDED passes the
 * result on to report.
 */
#include "Game.h"

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"

namespace velko::ziraduvezuzado {
namespace {

WordLists& dictionary() {
    WordLists& lists = sharedByActivity<WordLists>();
    // Filled on first use only: the constructor throws rather than leave the lists empty, so later
    // calls carry on the same rotation.
    if (lists.empty()) lists = WordLists(assets().text("dictionary"), rng());
    return lists;
}

}  // namespace

void Game::build() {
    // The cast comes before the halving, so both are whole: a spare height of 101.6 gives 50.
    _playground =
        add<PlayGround>({.at = {0, BaseDashBoard::BOARD_HEIGHT +
                                       static_cast<int>(scaledHeight() - BaseDashBoard::BOARD_HEIGHT -
                                                        PlayGround::SIZE.height) /
                                           2}});
    listen(*_playground, WORD_ENDED, [this](Result result) { report(result); });
    eachFrame([this] {
        if (isPlaying()) _playground->roll();
    });
    dictionary();
}

void Game::prepare(int level) {
    setPlaying(false);
    _currWord = dictionary().next(level);
    _playground->init(_currWord);
}

void Game::stop() {
    BaseGame::stop();
    _playground->halt();
}

}  // namespace velko::ziraduvezuzado
