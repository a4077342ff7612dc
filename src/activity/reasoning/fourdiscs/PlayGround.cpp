#include "PlayGround.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/input/Touch.h"

namespace velko::fourdiscs {
namespace {

constexpr Seconds RESULT_AFTER = 0.5s;
constexpr double HINT_FPS = 15;
/// Where the tutorial's player wins, and the computer too.
constexpr Cell WINNING_CELL{6, 2};
/// The stand's top-left corner, beside the first column and above the top row, and where its feet stand,
/// below it.
constexpr Point STAND_AT{-56, -48};
constexpr double STAND_SOLE = 860;
/// The sill's top: under the bottom row, between the posts.
constexpr Point SILL_AT{-36, BOARD_SIZE.height};

}  // namespace

void PlayGround::build() {
    add<Quad>({.alpha = 0}, BOARD_SIZE);
    // The stand holds the wall up off the lawn; it lies outside the cells, under the discs.
    _stand = add<Image>({.at = STAND_AT, .touchable = false}, "board_stand");
    _stand->setFilter(Filter::dropShadow({6, 8}, 10, 0.4));
    _sill = add<Image>({.at = SILL_AT, .touchable = false}, "board_sill");
    _sill->setFilter(Filter::dropShadow({6, 8}, 10, 0.4));
    // The garden close behind the wall, which the openings show round the discs.
    add<Image>({.touchable = false}, "board_view");
    _discContainer = add<Node>();
    _tileContainer = add<Node>();
    // The wall stands off the lawn and shades the openings.
    const auto tiles = _tileContainer->add<Node>();
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col)
            tiles->add<Image>({.at = {col * TILE_SIZE, row * TILE_SIZE}}, "tex_tile");
    }
    tiles->add<Image>("board_frame");
    tiles->setFilter(Filter::dropShadow({6, 8}, 10, 0.45));
    _tileContainer->setTouchable(false);
    _discContainer->setTouchable(false);
    listen(TOUCH_ENDED, [this](const Touch& touch) { onTouch(touch); });
    setTouchable(false);
}

// The stand's feet are on the ground: below the sill where the screen has room for it, or else beside the
// bottom row, on the screen's bottom edge. Its caps rise above the top row only as far as the dashboard lets
// them.
void PlayGround::standOn(double room, double ground) {
    const double sillBottom = SILL_AT.y + _sill->texture().size().height;
    _sill->setVisible(ground >= sillBottom);
    const double top = std::max(STAND_AT.y, -room);
    const double sole = std::max(ground, BOARD_SIZE.height);
    _stand->setY(top);
    _stand->setScale(1, std::min(1.0, (sole - top) / STAND_SOLE));
}

void PlayGround::init(int level) {
    _round.cancel();
    hideHint();
    _board = Board(level);
    _discContainer->removeChildren();
    for (const Cell cell : Grid<bool>(COLS, ROWS).cells()) {
        if (_board.at(cell) != Owner::empty) addDisc(_board.at(cell), centerOf(cell));
    }
    if (level == 0 && !_touchHere) {
        _touchHere = make<Clip>("TouchHere", Playback{.fps = HINT_FPS});
        _touchHere->place(
            {.at = {WINNING_CELL.col * TILE_SIZE, WINNING_CELL.row * TILE_SIZE}, .touchable = false});
    }
    setTouchable(false);
}

void PlayGround::showHint() {
    if (!_touchHere) return;
    _tileContainer->addChild(_touchHere);
    _touchHere->play();
}

void PlayGround::hideHint() {
    if (!_touchHere) return;
    _touchHere->stop();
    _touchHere->removeFromParent();
}

void PlayGround::onTouch(const Touch& touch) {
    if (!touchable() || _board.toMove() != Owner::player) return;
    setTouchable(false);
    const std::optional<Cell> cell =
        _board.landingCell(static_cast<int>(std::floor(touch.in(*this).x / TILE_SIZE)));
    if (!cell) return setTouchable(true);
    drop(*cell);
}

void PlayGround::drop(Cell cell) {
    // From the cell above the top row, behind the wall.
    const Ptr<Image> disc = addDisc(_board.toMove(), {centerOf(cell).x, -TILE_SIZE / 2});
    _round.tween(*disc, DROP_TIME * (cell.row + 1)).moveTo(centerOf(cell)).then([this, cell] {
        onDropComplete(cell);
    });
}

Ptr<Image> PlayGround::addDisc(Owner owner, Point at) {
    return _discContainer->add<Image>({.at = at, .anchor = CENTER},
                                      owner == Owner::player ? "disc_player" : "disc_ai");
}

void PlayGround::onDropComplete(Cell cell) {
    const Owner mover = _board.toMove();
    switch (_board.land(cell)) {
        case Landing::won:
            emit(AI_THINKING, false);
            _round.after(RESULT_AFTER,
                         [this, mover] { bubble(LEVEL_COMPLETE, {resultOf(mover == Owner::player)}); });
            return;
        case Landing::full:
            emit(AI_THINKING, false);
            _round.after(RESULT_AFTER, [this] { bubble(LEVEL_COMPLETE, {DRAW}); });
            return;
        case Landing::turnPasses: break;
    }
    if (_board.toMove() == Owner::ai) {
        emit(AI_THINKING, true);
        return drop(_board.computerChoice());
    }
    emit(AI_THINKING, false);
    setTouchable(true);
}

}  // namespace velko::fourdiscs
