/*
 * Draws the board and runs the game on it, turn by turn. PlayGround shows the stones and turns a
 * touch into a cell; Game checks that cell against Board, plays it and passes the turn on through
 * timed steps, the computer's move taking the same path through updateGrid. Board changes at once
 * while the pictures follow later, so rules and counts are read from Board and not from the
 * images. prepare must run before init, which sets its stones on an empty board. Touch stays off
 * from a touch until the player may choose again.
 */
#include "Game.h"

#include <cmath>

#include "activity/common/CastShadow.h"
#include "activity/common/Sign.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::captureandturn {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
constexpr Rect SCALE9_RECT{16, 16, 32, 32};
// The turn changes 0.5 s after a move plus 0.05 s for each turned stone, so it always comes 0.35 s
// after the last stone has turned. Changing one of these values moves that gap.
constexpr Seconds TURN_FIRST = 0.2s;
constexpr Seconds TURN_EACH = 0.05s;
constexpr Seconds CHANGE_AFTER = 0.5s;
constexpr Seconds PASS_SHOWS = 1s;
constexpr Seconds PASS_ENDS = 2s;
/// The board's shadow on the table, cast down and to the right.
constexpr Point SHADOW_OFFSET{6, 8};
constexpr double SHADOW_ALPHA = 0.35;
/// The bowls of stones either side of the board, as wide as the table left there allows.
constexpr double BOWL_SIZE = 96;
/// The least room the things on the table keep from the board and the screen's foot.
constexpr double TABLE_THINGS_MARGIN = 12;

/// The game's own texts, in the device's language or else in English.
Json props() {
    const XmlNode english = [] {
        for (const XmlNode element : dataXML().children("props")) {
            if (element.attribute("language") == "en-US") return element;
        }
        return XmlNode{};
    }();
    const XmlNode local = localizedChild(dataXML(), "props");
    return Json::parse((local ? local : english).text(), "the game's texts");
}

}  // namespace

void PlayGround::build() {
    const Size field{COLS * TILE_SIZE, ROWS * TILE_SIZE};
    const auto frame = Node::add<Image>("tile_frame");
    const Size frameTexture = frame->texture().size();
    // SCALE9_RECT is the stretched middle of the texture, while nineSlice is given the four
    // margins, so the right and bottom ones are what the middle leaves over. A texture 64 wide
    // would give 16 on either side.
    frame->nineSlice({field.width + 2 * FRAME_THICKNESS, field.height + 2 * FRAME_THICKNESS},
                     {SCALE9_RECT.x, SCALE9_RECT.y, frameTexture.width - SCALE9_RECT.x - SCALE9_RECT.width,
                      frameTexture.height - SCALE9_RECT.y - SCALE9_RECT.height});
    const auto board = Node::add<Image>({.at = {FRAME_THICKNESS, FRAME_THICKNESS}}, "tile_board");
    board->tile(field);
    _cells = Node::add<Node>({.at = {FRAME_THICKNESS, FRAME_THICKNESS}, .touchable = false});
    listen(*this, TOUCH_ENDED, [this](const Touch& touch) {
        // floor matters here: a touch on the frame just left of the cells gives column -1, which
        // Game rejects, where a plain cast would give 0. Touch goes off before _onSelect because
        // that call may turn it on again.
        const Point at = touch.in(*_cells);
        setTouchable(false);
        _onSelect(
            {static_cast<int>(std::floor(at.x / TILE_SIZE)), static_cast<int>(std::floor(at.y / TILE_SIZE))});
    });
}

// Meant for a cell without a stone. On a taken one the map would forget the old image but leave it
// on display; replace disposes of it first.
void PlayGround::add(Cell cell, int side) {
    _stones[cell] = _cells->add<Image>(
        {.at = {TILE_SIZE * cell.col + TILE_SIZE / 2, TILE_SIZE * cell.row + TILE_SIZE / 2},
         .anchor = CENTER},
        side == PLAYER_TILE ? "ball_blue" : "ball_red");
}

void PlayGround::replace(Cell cell, int side) {
    if (const auto found = _stones.find(cell); found != _stones.end()) found->second->dispose();
    add(cell, side);
}

// Images and map are emptied together, or stoneAt would go on finding stones that are no longer
// shown.
void PlayGround::clear() {
    _cells->removeChildren();
    _stones.clear();
}

Point PlayGround::cellCentre(Cell cell) const {
    return _cells->toStage({TILE_SIZE * cell.col + TILE_SIZE / 2, TILE_SIZE * cell.row + TILE_SIZE / 2});
}

// Null where no stone is shown. Look it up afresh when needed, as replace puts a new image in the
// entry.
const Image* PlayGround::stoneAt(Cell cell) const {
    const auto found = _stones.find(cell);
    return found == _stones.end() ? nullptr : found->second.get();
}

void Game::build() {
    add<Image>({.touchable = false}, "sunlight")->setSize(stageRect().size());
    // The shadow and the bowls are added before the playground so that they lie beneath it, but
    // can be filled and placed only once its bounds are known.
    const auto shadow = add<Shape>({.touchable = false});
    const auto black = add<Image>({.anchor = CENTER, .touchable = false}, "bowl_black");
    const auto white = add<Image>({.anchor = CENTER, .touchable = false}, "bowl_white");
    _playground = add<PlayGround>([this](Cell cell) { onTileSelect(cell); });
    _playground->setTouchable(false);
    const double room = scaledHeight() - TOP;
    // Only ever shrinks, and does so before the position is worked out from the final size. With
    // 500 of room and a height of 600 the scale is about 0.83.
    if (_playground->height() > room) _playground->setScale(room / _playground->height());
    _playground->setPosition({std::floor((stageRect().width - _playground->width()) / 2),
                              TOP + std::floor((room - _playground->height()) / 2)});
    const Rect board = _playground->boundsIn(*this);
    shadow->fill(castShadow(board, SHADOW_OFFSET), {.color = BLACK, .alpha = SHADOW_ALPHA});
    // Where a tall screen leaves the table bare below the board, a few things of the game lie on it.
    const auto things = make<Image>("table_things");
    const Size thingsSize = things->texture().size();
    // The picture needs its own height and 12 clear above and below. It goes in at index 0, under
    // the sunlight.
    if (scaledHeight() - board.bottom() >= thingsSize.height + 2 * TABLE_THINGS_MARGIN) {
        things->place({.at = {stageRect().width / 2, std::floor((board.bottom() + scaledHeight()) / 2)},
                       .anchor = CENTER,
                       .touchable = false});
        addChildAt(things, 0);
    }
    // In play, where the table shows above the board as well, the set's box, the tea and the cup lie there;
    // the tutorial lays them itself, a little smaller, below its band of messages.
    const auto far = make<Image>("table_things_far");
    if (!isInstruction() && board.y - TOP >= far->height() + 2 * TABLE_THINGS_MARGIN) {
        far->place({.at = {stageRect().width / 2, std::floor((TOP + board.y) / 2)},
                    .anchor = CENTER,
                    .touchable = false});
        addChildAt(far, 0);
    }
    for (const auto& bowl : {black, white}) bowl->setSize({BOWL_SIZE, BOWL_SIZE});
    // In the tutorial the bowls stand low beside the board, clear of the Next arrow's place at the right
    // edge.
    const double bowlsAt =
        isInstruction() ? board.bottom() - BOWL_SIZE / 2 - TABLE_THINGS_MARGIN : board.center().y;
    black->setPosition({board.x / 2, bowlsAt});
    white->setPosition({(board.right() + stageRect().width) / 2, bowlsAt});
    const Json texts = props();
    _thinking = addSign(*this, texts["thinking"].text(), {.font = Font::bitmap, .clip = "thinking_"});
    const Json impossibles = texts["impossibles"];
    // Both signs share the first text as their top line; the second text is for the computer's
    // pass, the third for the player's.
    _enemyPasses = addSign(*this, impossibles[0].text() + "\n" + impossibles[1].text());
    _playerPasses = addSign(*this, impossibles[0].text() + "\n" + impossibles[2].text());
}

void Game::prepare(int /*level*/) {
    // Pending steps go first: a stone turning late or a turn changing late would otherwise act on
    // the new game.
    _steps.cancel();
    _playground->clear();
    _board = Board();
    _over = false;
    for (const Ptr<Node>& sign : {_thinking, _playerPasses, _enemyPasses}) sign->setVisible(false);
}

// Unlike prepare, leaves _board and _over as they are.
void Game::clearGame() {
    _steps.cancel();
    _playground->clear();
    for (const Ptr<Node>& sign : {_thinking, _playerPasses, _enemyPasses}) sign->setVisible(false);
}

void Game::init(int /*level*/) {
    _board.setUp();
    // These are the cells that setUp fills; the side is read back from the board, so picture and
    // rules agree.
    for (const Cell cell : {Cell{7, 3}, Cell{8, 4}, Cell{8, 3}, Cell{7, 4}})
        _playground->add(cell, _board.at(cell));
    _currTurn = PLAYER_TILE;
    _isOpponentPassTurn = false;
    _playground->setTouchable(true);
}

// PlayGround has already switched touch off. A refused cell must switch it on again or the player
// would be stuck; an accepted one leaves it off until the turn comes back.
void Game::onTileSelect(Cell cell) {
    if (_currTurn != PLAYER_TILE || _over) return;
    if (!_board.contains(cell)) return _playground->setTouchable(true);
    // chains does not look at the cell itself, so a taken cell needs its own test.
    if (_board.at(cell) != EMPTY_TILE || _board.chains(cell, PLAYER_TILE).empty()) {
        playSound(SOUND_WRONG);
        return _playground->setTouchable(true);
    }
    playSound(SOUND_SELECT);
    _isOpponentPassTurn = false;
    updateGrid(cell, PLAYER_TILE);
}

void Game::updateGrid(Cell cell, int side) {
    const std::vector<Cell> turned = _board.play(cell, side);
    _playground->add(cell, side);
    // Three turned stones change at 0.2, 0.25 and 0.3 s, and the turn at 0.65 s.
    for (std::size_t i = 0; i < turned.size(); ++i) {
        _steps.after(TURN_FIRST + TURN_EACH * static_cast<double>(i),
                     [this, stone = turned[i], side] { _playground->replace(stone, side); });
    }
    const int player = playerScore();
    const int enemy = enemyScore();
    emit(UPDATE_SCORE, {.result = resultOf(player >= enemy)});
    // The game ends at 128 stones or when one side has none left. The score event has gone out by
    // then, so listeners hear of the last move too, and no change of turn is scheduled.
    if (player + enemy == ROWS * COLS || player == 0 || enemy == 0) return forceLevelEnd();
    _steps.after(CHANGE_AFTER + TURN_EACH * static_cast<double>(turned.size()), [this] { changeTurn(); });
}

void Game::changeTurn() {
    // _currTurn still names the side that has just moved.
    if (_currTurn == ENEMY_TILE) return playersTurn();
    _isOpponentPassTurn = false;
    onComputerTurn();
}

void Game::playersTurn() {
    _currTurn = PLAYER_TILE;
    if (_board.candidates(PLAYER_TILE).empty()) return showSkipTurn(PLAYER_TILE);
    _isOpponentPassTurn = false;
    _playground->setTouchable(true);
}

void Game::onComputerTurn() {
    _currTurn = ENEMY_TILE;
    // Shown before the candidates are known, so a computer about to pass also seems to think until
    // showSkipTurn hides the sign.
    _thinking->setVisible(true);
    const std::vector<Cell> candidates = _board.candidates(ENEMY_TILE);
    if (candidates.empty()) return showSkipTurn(ENEMY_TILE);
    // Chosen at once and played after THINKING_TIME; the board cannot change in between, as touch
    // is off.
    const Cell choice = Board::enemyChoice(candidates, rng());
    _steps.after(THINKING_TIME, [this, choice] {
        _thinking->setVisible(false);
        _isOpponentPassTurn = false;
        playSound(SOUND_SELECT);
        updateGrid(choice, ENEMY_TILE);
    });
}

// _isOpponentPassTurn says that the turn before was passed as well, so a second pass running ends
// the game. Any move played clears it.
void Game::showSkipTurn(int side) {
    Node& sign = side == ENEMY_TILE ? *_enemyPasses : *_playerPasses;
    _steps.after(PASS_SHOWS, [this, &sign] {
        _thinking->setVisible(false);
        sign.setVisible(true);
    });
    _steps.after(PASS_ENDS, [this, &sign, side] {
        sign.setVisible(false);
        if (_isOpponentPassTurn) return forceLevelEnd();
        _isOpponentPassTurn = true;
        if (side == PLAYER_TILE) return onComputerTurn();
        _currTurn = PLAYER_TILE;
        // After the computer's pass, a player without a move ends the game at once, with no second
        // sign.
        if (_board.candidates(PLAYER_TILE).empty()) return forceLevelEnd();
        _playground->setTouchable(true);
    });
}

void Game::forceLevelEnd() {
    // Set before the report so that a touch arriving afterwards is ignored. A draw, 64 to 64,
    // counts as a success.
    _over = true;
    report(resultOf(playerScore() >= enemyScore()));
}

}  // namespace velko::captureandturn
