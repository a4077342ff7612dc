/*
 * Sets up a board of hidden words with a bar for each word beside it, and plays a level until no
 * bar is left. A swap on the board goes to the letters, which return the words it completes; their
 * bars fly off, and the board is told to lock the tiles and take swipes again. Each word scores as
 * soon as it is found, but the level succeeds only when the last bar has finished its flight.
 */
#include "Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"

namespace velko::zudavozi {
namespace {

constexpr double BOARD_AREA = 1000;
constexpr double BAR_AREA = 280;
constexpr Seconds FLIGHT_TIME = 0.5s;

}  // namespace

void Game::build() {
    _dictionary = Ring<std::u32string>(readWords(dataXML(), rng()));
    _board = add<Board>();
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    // Shrinks the board to the height below the dashboard but never enlarges it: with room for
    // half its height the scale is 0.5, with room for twice its height it stays 1.
    const double scale = std::min(1.0, room / Board::SIZE.height);
    _board->setScale(scale);
    const Size size = Board::SIZE * scale;
    _board->setPosition({std::floor((BOARD_AREA - size.width) / 2),
                         BaseDashBoard::BOARD_HEIGHT + std::floor((room - size.height) / 2)});
    listen(*_board, UPDATE_COORDS, [this](const Swapped& swap) { onUpdateCoords(swap); });
}

void Game::prepare(int /*level*/) {
    std::vector<std::u32string> words = makeWords(_dictionary);
    Grid<char32_t> coords = fillCoords(words, rng());
    _letters = Letters(words, std::move(coords));
    // The board keeps a pointer to _letters, so the new letters are assigned to the same member
    // before the tiles are made from them.
    _board->init(_letters);

    clearGame();
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    // Spreads the bars with equal gaps, one more gap than there are bars, so that the space above
    // the first matches the space below the last.
    const double gap = std::round((room - NO_WORDS * BAR_LETTER) / (NO_WORDS + 1));
    for (int i = 0; i < NO_WORDS; ++i) {
        const auto bar = add<WordBar>(words[i]);
        const double width = BAR_LETTER * static_cast<double>(words[i].size());
        // The pivot is the middle of the bar, so it spins about its own centre when it flies off.
        bar->setPivot({width / 2, BAR_LETTER / 2});
        bar->setPosition({BOARD_AREA + BAR_AREA / 2,
                          BaseDashBoard::BOARD_HEIGHT + gap + (gap + BAR_LETTER) * i + BAR_LETTER / 2});
        _wordbars.push_back(bar);
        _bars.push_back(bar);
    }
}

void Game::clearGame() {
    for (const Ptr<WordBar>& bar : _wordbars) bar->removeFromParent();
    _wordbars.clear();
    _bars.clear();
}

void Game::onUpdateCoords(const Swapped& swap) {
    const std::vector<Found> found = _letters.swap(swap.from, swap.to);
    for (const Found& word : found) {
        // word.bar is an index into _bars, which keeps its full length during the level; _wordbars
        // shrinks as bars land, so its indices would shift.
        removeWordBar(*_bars.at(word.bar));
    }
    _board->resume(found);
}

void Game::removeWordBar(WordBar& bar) {
    bar.bringToFront();
    tween(bar, FLIGHT_TIME)
        .to(X, stageRect().width / 2)
        .to(Y, 0)
        .to(ALPHA, 0)
        .to(ROTATION, bar.rotation() + 2 * std::numbers::pi)
        .then([this, &bar] {
            std::erase_if(_wordbars, [&bar](const Ptr<WordBar>& each) { return each.get() == &bar; });
            bar.removeFromParent();
            // Checked after each landing, so two words found by one swap report success once, when
            // the second bar is gone.
            if (_wordbars.empty()) report(SUCCESS);
        });
    emit(UPDATE_SCORE, LevelResult{.result = SUCCESS, .score = static_cast<int>(bar.word().size())});
}

}  // namespace velko::zudavozi
