/*
 * Runs one game of five in a row between a touch-driven player and the computer. `_board` judges
 * the stones and `_playground` draws them, so each stone has to be given to both. A tap goes
 * through `onTileSelect` to `checkWinner`, which either reports a result or sets a timer for
 * `changeTurn`; the computer's stone comes back through the same `checkWinner`. `prepare` lays out
 * a closed board and `init` opens it, in that order.
 */
#include "Game.h"

#include <cmath>

#include "activity/common/CastShadow.h"
#include "activity/common/Sign.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/display/Effects.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::koreanomok {
namespace {

constexpr Seconds PLACE_TIME = 0.5s;
constexpr Size WINNER_SIZE{320, 240};
constexpr double WINNER_FONT_SIZE = 48;
constexpr Color WINNER_COLOR = 0xFFFF00;
constexpr double PANEL_CORNER = 24;
/// The words of the result making way for a button.
constexpr Seconds LOWER_TIME = 0.5s;
/// The board's shadow on the table, cast down and to the right.
constexpr Point SHADOW_OFFSET{5, 6};
constexpr double SHADOW_ALPHA = 0.35;

Json props() {
    return Json::parse(localizedChild(dataXML(), "props").text(), "props");
}

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, Color{0xC1F2DE});
    // Added before the board so that it lies beneath it, but filled only further down, once the
    // board's position is known.
    const auto shadow = add<Shape>({.touchable = false});
    _playground = add<PlayGround>();
    const Size board = _playground->size();
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    _playground->setPosition({std::floor((stageRect().width - board.width) / 2),
                              BaseDashBoard::BOARD_HEIGHT + std::floor((room - board.height) / 2)});
    shadow->fill(castShadow({_playground->position(), board}, SHADOW_OFFSET),
                 {.color = BLACK, .alpha = SHADOW_ALPHA});
    _playground->setTouchable(false);
    listen(*_playground, TILE_SELECT, [this](Cell cell) { onTileSelect(cell); });
    _thinking = addSign(*this, props()["thinking"].text(), {.clip = "thinking_"});
    initResultPanel();
}

void Game::initResultPanel() {
    _whoIsWinner = add<Node>(
        {.at = {stageCenter().x,
                BaseDashBoard::BOARD_HEIGHT + std::floor((scaledHeight() - BaseDashBoard::BOARD_HEIGHT) / 2)},
         .visible = false,
         .touchable = false});
    const Rect box{-WINNER_SIZE.width / 2, -WINNER_SIZE.height / 2, WINNER_SIZE.width, WINNER_SIZE.height};
    _whoIsWinner->add<Shape>()->fill(Path::rect(box, PANEL_CORNER), {.color = BLACK, .alpha = 0.75});
    _wiinnerName = _whoIsWinner->add<Text>(
        {.at = {box.x, box.y}}, "",
        TextStyle{.font = Font::label, .size = WINNER_FONT_SIZE, .color = WINNER_COLOR, .box = WINNER_SIZE});
    _whoIsWinner->setFilter(Filter::dropShadow());
}

// Moves the middle of the words' box halfway between `top` and the panel's bottom. With the
// panel's middle at 400 on the stage, its bottom is at 520; a `top` of 440 gives a halfway point
// of 480, 80 below the middle, so the box goes to y = -120 + 80 = -40. The stage distance is used
// as a local one, which holds only while the panel is unscaled.
void Game::lowerResultBelow(double top) {
    const double panelBottom = _whoIsWinner->toStage({0, WINNER_SIZE.height / 2}).y;
    const double middle = _whoIsWinner->toStage({0, 0}).y;
    tween(*_wiinnerName, LOWER_TIME)
        .to(Y, -WINNER_SIZE.height / 2 + std::floor((top + panelBottom) / 2 - middle));
}

void Game::prepare(int /*level*/) {
    // Drops a turn still waiting from the last game, which would otherwise put its stone on the
    // new board.
    _round.cancel();
    _playground->clear();
    _playground->setTouchable(false);
    _thinking->setVisible(false);
    _whoIsWinner->setVisible(false);
    // Undoes `lowerResultBelow`, which leaves the words low in the panel.
    _wiinnerName->setY(-WINNER_SIZE.height / 2);
    // Lines are ruled only inside the edges, so 13 rows of tiles have 12 rows of points.
    _board = Board(_playground->rows() - 1);
    _currTurn = PLAYER_TILE;
    _noDols = 0;
    if (isInstruction()) layOutTutorial();
}

// Three blue stones on a diagonal, three red in a column to their left.
void Game::layOutTutorial() {
    const int row = _playground->rows() / 2;
    const int col = _playground->cols() / 2;
    // With 13 rows these are (12, 6), (11, 7) and (13, 5), column first. What `place` returns can
    // be ignored, as three stones a side never make five.
    for (const Cell cell : {Cell{col, row}, Cell{col - 1, row + 1}, Cell{col + 1, row - 1}}) {
        _board.place(cell, PLAYER_TILE);
        _playground->addStone(cell, PLAYER_TILE);
    }
    for (const Cell cell : {Cell{col - 2, row}, Cell{col - 2, row - 1}, Cell{col - 2, row + 1}}) {
        _board.place(cell, ENEMY_TILE);
        _playground->addStone(cell, ENEMY_TILE);
    }
    _noDols = 6;
}

void Game::init(int /*level*/) {
    _currTurn = PLAYER_TILE;
    _playground->setTouchable(true);
}

void Game::clearGame() {
    _playground->clear();
    _playground->setTouchable(false);
    _thinking->setVisible(false);
}

void Game::onTileSelect(Cell cell) {
    if (_currTurn != PLAYER_TILE || !isPlaying()) return;
    // The playground shut itself before sending the tap, so a refused tap must open it again or
    // the player could not move. Taps close to the edge land here, as their nearest crossing is
    // off the grid.
    if (!_board.contains(cell)) return _playground->setTouchable(true);
    if (_board.at(cell) != EMPTY_TILE) {
        playSound(SOUND_WRONG);
        return _playground->setTouchable(true);
    }
    playSound(SOUND_SELECT);
    _playground->addStone(cell, PLAYER_TILE);
    // Counted before the check, so that the winning stone is in the number the score is worked out
    // from: a win with the ninth stone brings 91.
    ++_noDols;
    checkWinner(cell, PLAYER_TILE);
}

// Puts the stone on `_board` and acts on what it brings. After a win or a full board no turn is
// scheduled, so the playground stays closed until the next `init`.
void Game::checkWinner(Cell cell, int side) {
    switch (_board.place(cell, side)) {
        case Outcome::won: return notifyResult(resultOf(side == PLAYER_TILE));
        case Outcome::full: return notifyResult(DRAW);
        case Outcome::turnPasses: _round.after(PLACE_TIME, [this] { changeTurn(); });
    }
}

void Game::notifyResult(Result result) {
    const Json texts = props();
    _wiinnerName->setText(texts[result == SUCCESS ? "win" : result == FAIL ? "lose" : "draw"].text());
    _whoIsWinner->setVisible(true);
    report(result);
}

void Game::changeTurn() {
    // The sides are 1 and -1, so changing the sign swaps them.
    _currTurn = -_currTurn;
    if (_currTurn == ENEMY_TILE) return onComputerTurn();
    _playground->setTouchable(true);
}

void Game::onComputerTurn() {
    _thinking->setVisible(true);
    // Chosen at once but placed a second later. The point is still empty by then, because the
    // playground is closed during the computer's turn. The board cannot be full here, since
    // `checkWinner` ends such a game before the turn changes.
    const Cell choice = _board.computerChoice();
    _round.after(2 * PLACE_TIME, [this, choice] { placeComputerStone(choice); });
}

void Game::placeComputerStone(Cell cell) {
    _thinking->setVisible(false);
    playSound(SOUND_SELECT);
    _playground->addStone(cell, ENEMY_TILE);
    checkWinner(cell, ENEMY_TILE);
}

}  // namespace velko::koreanomok
