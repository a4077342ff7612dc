/*
 * Alternates turns between a player placing bushes and a fox heading for the edge. A chosen cell
 * goes through onSelectTile until the turn's bushes are used up, then onMouseTurn either ends the
 * level as a success or moves the fox, and checkEscape, once the step is over, ends it as a
 * failure or gives the turn back. Bushes are kept both in _grid, which decides, and in
 * _playGround, which shows them, so the two must change together.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "engine/display/Text.h"

namespace velko::vodudazuvozu {
namespace {

/// "Place three more bushes": the one prompt there is, in every language.
constexpr std::string_view PROMPT = "덤불 3개를 더 놓으세요";
constexpr double PROMPT_SIZE = 48;
constexpr Filter PROMPT_SHADOW = Filter::dropShadow({4 * 0.7071, 4 * 0.7071}, 2, 1);

}  // namespace

void Game::build() {
    const auto items = add<Node>();
    _playGround = items->add<PlayGround>();
    _instruction = add<Node>({.touchable = false});
    const auto prompt = _instruction->add<Text>(
        {.at = {stageRect().width / 2, static_cast<double>(scaledHeight())}, .anchor = BOTTOM_CENTER},
        std::string(PROMPT), TextStyle{.font = Font::bitmap, .size = PROMPT_SIZE, .color = WHITE});
    prompt->setFilter(PROMPT_SHADOW);
    _instruction->setVisible(false);
    listen(*_playGround, SELECT_TILE, [this](Cell cell) { onSelectTile(cell); });
}

void Game::prepare(int level) {
    // A step still pending from the last board would otherwise run checkEscape on the new one.
    _round.cancel();
    playSound(SOUND_SHUFFLE);
    const std::vector<Cell> walls = startingWalls(level, rng());
    _mousePosition = FOX_START;
    _grid.initialize();

    PlayGround& board = *_playGround;
    board.setScale(1);
    board.init(COLS, ROWS);
    const Size size = PlayGround::sizeOf(COLS, ROWS);
    const double top = BaseDashBoard::BOARD_HEIGHT;
    // The smaller ratio lets the whole board fit both the width and the height left under the
    // dashboard.
    const double scale = std::min(stageRect().width / size.width, (scaledHeight() - top) / size.height);
    board.setScale(scale);
    board.setPosition({static_cast<double>(static_cast<int>(stageRect().width - size.width * scale) >> 1),
                       top + (static_cast<int>(scaledHeight() - top - size.height * scale) >> 1)});
    for (const Cell wall : walls) {
        board.addWall(wall);
        _grid.setWall(wall);
    }
    board.addFox(_mousePosition);
}

void Game::init(int /*level*/) {
    _bonusWalls = BONUS_WALLS;
    _currTurn = Turn::player;
    _instruction->setVisible(true);
}

void Game::clearGame() {
    _instruction->setVisible(false);
}

void Game::onSelectTile(Cell cell) {
    if (!isPlaying() || _currTurn != Turn::player) return;
    // A refused cell costs no bush and leaves the turn with the player.
    if (cell == _mousePosition || _grid.isWall(cell)) return playSound(SOUND_WRONG);
    playSound(SOUND_SELECT);
    _playGround->addWall(cell);
    _grid.setWall(cell);
    // The first turn counts 3 down to 0 and so returns here twice; later turns start at 1 and go
    // straight on to the fox.
    if (--_bonusWalls > 0) return;
    _instruction->setVisible(false);
    _currTurn = Turn::mouse;
    onMouseTurn();
}

void Game::onMouseTurn() {
    const FoxTurn fox = _grid.foxTurn(_mousePosition);
    if (fox.trapped()) {
        setPlaying(false);
        return endLevel(SUCCESS);
    }
    // The view needs the old cell and the new one, so _mousePosition changes only after this call.
    _playGround->move(_mousePosition, *fox.step);
    _mousePosition = *fox.step;
    _round.after(PlayGround::STEP_TIME, [this] { checkEscape(); });
}

void Game::checkEscape() {
    // From the middle row, 2, the fox needs at least two steps to reach row 0 or 4, so the player
    // gets a bush in between.
    if (Grid::isEdge(_mousePosition)) return endLevel(FAIL);
    _bonusWalls = 1;
    _currTurn = Turn::player;
}

void Game::endLevel(Result result) {
    // The tutorial goes on after either end.
    if (isInstruction()) emit(INSTRUCTION_ACTION);
    report(result);
}

}  // namespace velko::vodudazuvozu
