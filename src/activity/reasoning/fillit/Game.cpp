#include "Game.h"

#include <cmath>

#include "activity/common/Areas.h"
#include "engine/Random.h"

namespace velko::fillit {
namespace {

/// Columns of cells across the screen.
constexpr int SCREEN_COLS = 14;
/// The fence round the board's lawn, outside its cells.
constexpr double FENCE = 24;

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, stageRect().size());
    add<Image>({.touchable = false}, "ground")->tile(stageRect().size());
    // The farm round the meadow's edges, in the margins that no board, balloon or control takes.
    add<Image>({.touchable = false}, "farm_edge")->tile(stageRect().size());
    // The tutorial's one small board leaves the meadow open, where the play's larger boards would lie.
    if (isInstruction()) add<Image>({.touchable = false}, "tutorial_farm")->tile(stageRect().size());
    _lawn = add<Node>({.touchable = false});
    _playGround = add<PlayGround>();
    const Texture retry = texture("btn_retry");
    const double top = BaseDashBoard::BOARD_HEIGHT;
    _btnRetry = add<Button>(
        {.at = {std::floor(retry.width() / 2), std::floor(top + (scaledHeight() - top - retry.height()) / 2)},
         .visible = false},
        retry);
    listen(*_btnRetry, TRIGGERED, [this] {
        _playGround->clear();
        _btnRetry->setVisible(false);
        report(FAIL);
    });
    listen(*_playGround, FREEZE_BUTTON, [this](bool shown) { _btnRetry->setVisible(shown); });
}

void Game::prepare(int level) {
    const Level& board = rng().pick(_levels.at(level - 1));
    _playGround->init(board);
    const int screenRows = static_cast<int>(std::ceil(scaledHeight() / TILE_SIZE));
    _playGround->setPosition(
        {(SCREEN_COLS - board.cols) / 2 * TILE_SIZE, std::max(0, (screenRows - board.rows) / 2) * TILE_SIZE});
    fenceLawn({board.cols * TILE_SIZE, board.rows * TILE_SIZE});
}

// The board's cells lie on a mown lawn inside a fence, which stands a little off the meadow.
void Game::fenceLawn(Size size) {
    _lawn->removeChildren();
    _lawn->setPosition(_playGround->position());
    _lawn->add<Image>({.at = {-FENCE, -FENCE}}, "plot_fence")
        ->nineSlice({size.width + 2 * FENCE, size.height + 2 * FENCE}, {FENCE, FENCE, FENCE, FENCE});
    _lawn->add<Image>({}, "plot")->tile(size);
    _lawn->setFilter(Filter::dropShadow({6, 8}, 10, 0.35));
}

void Game::init(int /*level*/) {
    _playGround->setTouchable(true);
}

void Game::clearGame() {
    _playGround->clear();
    _btnRetry->setVisible(false);
}

}  // namespace velko::fillit
