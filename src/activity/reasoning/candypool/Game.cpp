/*
 * Runs a board of stones, pairing the pictures shown here with the bodies that move in `_table`.
 * `prepare` deals the stones, `init` opens the board to shots, and a touch then gives the white
 * stone its velocity. While the game is playing, each frame steps the table, ends a shot once the
 * white stone has come to rest, and handles the stones that have left. The first deciding exit
 * closes the board to shots and schedules its clearing and the result.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::candypool {
namespace {

constexpr Color BOARD_COLOR = 0xFAE89D;
constexpr double GLOW_STRENGTH = 6;
constexpr double LINE_WIDTH = 2;
constexpr double SHOT_SPEED = 1.5;  // units a second for each unit from the white stone to the touch
constexpr Point BOARD_AT{100, 114};
/// The slices of the rim's planks round the board's paper; the planks themselves take 36 of them.
constexpr double GRAIN_RIM = 40;
constexpr Seconds CLEAR_AFTER = 1s;
constexpr Seconds RESULT_AFTER = 2s;

// Two tiles stay free on the left, where the board starts at x = 100, and at least two on the
// right: a width of 1250 gives (1250 - 200) / 50 = 21 columns.
int colsFor(double width) {
    return static_cast<int>(std::floor((width - 4 * TILE_SIZE) / TILE_SIZE));
}

int rowsFor(double height) {
    return static_cast<int>(std::floor((height - BaseDashBoard::BOARD_HEIGHT - 2 * TILE_SIZE) / TILE_SIZE));
}

}  // namespace

Ptr<Node> addRuledBoard(Node& parent, Point at, int cols, int rows) {
    const auto board = parent.add<Node>({.at = at});
    const Size size{cols * TILE_SIZE, rows * TILE_SIZE};
    board->add<Image>({.tint = BOARD_COLOR}, "paper")->setSize(size);
    // The planks of its rim lie on the bare paper round the lines, and leave the paper under them plain.
    board->add<Image>({.touchable = false}, "board_grain")
        ->nineSlice(size, {GRAIN_RIM, GRAIN_RIM, GRAIN_RIM, GRAIN_RIM});
    const auto lines = board->add<Shape>();
    const Stroke ink{.color = BLACK, .width = LINE_WIDTH};
    for (int row = 1; row < rows; ++row) {
        lines->stroke(Path::line({TILE_SIZE, row * TILE_SIZE}, {(cols - 1) * TILE_SIZE, row * TILE_SIZE}),
                      ink);
    }
    for (int col = 1; col < cols; ++col) {
        lines->stroke(Path::line({col * TILE_SIZE, TILE_SIZE}, {col * TILE_SIZE, (rows - 1) * TILE_SIZE}),
                      ink);
    }
    return board;
}

Game::Game(Role role)
    : BaseGame(role),
      _cols(colsFor(stageRect().width)),
      _rows(rowsFor(stageRect().height)),
      _table(Rect{BOARD_AT, Size{_cols * TILE_SIZE, _rows * TILE_SIZE}}) {}

// A cell names a crossing of the lines, not the middle of a square: column 3, row 2 lies at 100 +
// 150 = 250, 114 + 100 = 214.
Point Game::pointOf(Cell cell) {
    return BOARD_AT + Point{cell.col * TILE_SIZE, cell.row * TILE_SIZE};
}

void Game::build() {
    addTouchCatcher(*this);
    addBoard();
    // Added after the board, so that the stones are drawn over it.
    _stones = add<Node>();
    _table.onHit([] { playSound("sound_hit"); });
    listen(*this, TOUCH_ENDED, [this](const Touch& touch) { shootWhiteDol(touch.in(*this)); });
    eachFrame([this] { onEnterFrame(); });
}

void Game::addBoard() {
    _frame = add<Image>({.at = BOARD_AT - Point{FRAME, FRAME}, .touchable = false}, "board_frame");
    _frame->nineSlice({_cols * TILE_SIZE + 2 * FRAME, _rows * TILE_SIZE + 2 * FRAME},
                      {FRAME, FRAME, FRAME, FRAME});
    addRuledBoard(*this, BOARD_AT, _cols, _rows)->setFilter(Filter::dropShadow());
}

void Game::prepare(int level) {
    clearGame();
    // A clearing still pending from the last level would otherwise wipe the stones dealt below.
    _round.cancel();
    playSound(SOUND_SHUFFLE);
    _level = level;
    // A board takes shots from its start on.
    _decided = true;
    _isMoving = false;
    initWhiteDol();
    initBlackDols();
}

void Game::initWhiteDol() {
    // Half the columns, not rounded: columns 2 to 8 of 21.
    const int col = 2 + static_cast<int>(std::floor(rng().uniform() * (_cols * 0.5 - 4)));
    const Cell cell{col, 2 + rng().below(_rows - 4)};
    _whiteGraphic = addDol("dol_white", cell);
    _table.placeWhite(pointOf(cell));
    _table.white()->carry(*_whiteGraphic);
}

// Black stones start at column `_cols / 2`, to the right of the white stone's columns, so no stone
// is dealt onto it. Level 3 puts four black stones on the first four shuffled places and three
// fixed ones on the next three. `places.at` throws if the board has too few places.
void Game::initBlackDols() {
    std::vector<Cell> places;
    for (int col = _cols / 2; col <= _cols - 3; ++col) {
        for (int row = 2; row <= _rows - 3; ++row) places.push_back({col, row});
    }
    rng().shuffle(places);
    for (int black = 0; black <= _level; ++black) {
        const Cell cell = places.at(black);
        // Picture and body are appended together, so that the index in an `Exit` fits both lists.
        _blackGraphics.push_back(addDol("dol_black", cell));
        _table.addBlack(pointOf(cell));
        _table.blacks().back()->carry(*_blackGraphics.back());
    }
    for (int stone = 0; stone < _level; ++stone) {
        const Cell cell = places.at(_level + 1 + stone);
        const auto picture = addDol("dol_stone", cell);
        _table.addFixed(pointOf(cell));
        _table.fixed().back()->carry(*picture);
    }
}

Ptr<Image> Game::addDol(std::string_view picture, Cell cell) {
    const auto dol = _stones->add<Image>({.at = pointOf(cell), .anchor = CENTER}, picture);
    dol->setSize({DOL_SIZE, DOL_SIZE});
    return dol;
}

void Game::init(int /*level*/) {
    setGlow(true);
    _isMoving = false;
    _decided = false;
}

void Game::clearGame() {
    setGlow(false);
    _stones->removeChildren();
    _whiteGraphic.reset();
    _blackGraphics.clear();
    _table.clear();
}

void Game::shootWhiteDol(Point at) {
    if (!takesShot()) return;
    const Point white = _whiteGraphic->position();
    // A touch 200 units to the right of the stone and 100 above it gives a velocity of 300, -150.
    _table.shoot((at - white) * SHOT_SPEED);
    setGlow(false);
    _isMoving = true;
    // FAIL here marks a shot, not a lost level: the activity's `onUpdateScore` counts it as a move
    // and charges the penalty.
    reportStep(FAIL);
}

void Game::onEnterFrame() {
    if (!isPlaying()) return;
    const std::vector<Exit> exits = _table.step();
    // `whiteOnBoard` has to be asked first, as a cleared table has no white body. This check also
    // comes before the exits: if the white stone stops in the frame in which the last black one
    // leaves, `decide` must have the last word and put the glow out.
    if (_isMoving && _table.whiteOnBoard() && _table.white()->velocity() == Point{}) {
        _isMoving = false;
        setGlow(true);
    }
    for (const Exit& exit : exits) onExit(exit);
}

void Game::onExit(const Exit& exit) {
    if (exit.stone == Stone::white) {
        std::exchange(_whiteGraphic, nullptr)->removeFromParent();
        return decide(FAIL);
    }
    // The slot is emptied, not erased, so that the other stones keep their indices.
    std::exchange(_blackGraphics.at(exit.index), nullptr)->removeFromParent();
    reportStep(SUCCESS);
    if (_table.blacksLeft() == 0) decide(SUCCESS);
}

// The first exit that decides the level is the one that counts.
void Game::decide(Result result) {
    // When the white stone and the last black one leave in the same frame, the table lists the
    // white one first, so the level is lost and the later SUCCESS stops here.
    if (_decided) return;
    _decided = true;
    setGlow(false);
    // Both delays run from this moment, so the result follows one second after the clearing.
    _round.after(CLEAR_AFTER, [this] { clearGame(); });
    _round.after(RESULT_AFTER, [this, result] { report(result); });
}

void Game::setGlow(bool on) {
    // The white picture is gone after its exit or a clearing, and the callers don't check for
    // that.
    if (!_whiteGraphic) return;
    _whiteGraphic->setFilter(on ? std::optional{Filter::glow(0xFFFF00, 8, 1, GLOW_STRENGTH)} : std::nullopt);
}

}  // namespace velko::candypool
