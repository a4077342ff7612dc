/*
 * Runs the board: picking, dragging, turning and snapping pieces, and testing whether they cover
 * the figure. The pieces are made once in build; init draws a figure and takes them off the layer,
 * and reveal puts them back. A touch passes through pick, drag and drop, and a snap leads to
 * checkLevelComplete and, on a match, to flyOff. The selected piece outlives its touch so that the
 * turn button has something to act on, while _dragging tells drop whether there is work to do.
 */
#include "PlayGround.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/view/base/BaseGame.h"
#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::videzazo {
namespace {

constexpr Seconds ANIM_TIME = 0.5s;
constexpr Seconds DELAY_TIME = 0.05s;
constexpr Seconds CHECK_DELAY = 0.5s;
constexpr Seconds REPORT_DELAY = 1s;
constexpr Filter SELECTION_GLOW = Filter::glow(0xFFFF00, 10, 1, 4);

double middleOfPlay() {
    return BaseDashBoard::BOARD_HEIGHT + std::floor((scaledHeight() - BaseDashBoard::BOARD_HEIGHT) / 2);
}

}  // namespace

void PlayGround::build() {
    _board = add<Quad>({.alpha = 0}, Size{0, 0});
    _figureLayer = add<Node>();
    _pieceLayer = add<Node>();
    // The pieces are made but not yet added to the layer, so placementOf finds none of them until
    // reveal.
    for (int type = 0; type < NUM_PIECES; ++type) _pieces.push_back(make<Piece>(type));
    _btnRotate = add<Button>({.visible = false}, texture("icon_rotate"));
    _btnRotate->setAnchor(CENTER);

    listen(TOUCH_BEGAN, [this](const Touch& touch) { pick(touch); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { drag(touch); });
    listen(TOUCH_ENDED, [this] { drop(); });
    // A cancelled touch leaves the piece where it is, without a snap or a check.
    listen(TOUCH_CANCELLED, [this] { _dragging = false; });
    listen(*_btnRotate, TRIGGERED, [this] {
        if (!_currPiece) return;
        _currPiece->rotate();
        // The touch on the button made pick clear the flag, and drop returns at once without it.
        // Setting it here lets the turned piece snap and be checked like one that was let go.
        _dragging = true;
        drop();
    });
}

void PlayGround::init(const Figure& figure) {
    // Cancelled first, so that a check or flight left from the last figure cannot act on the new
    // one.
    _round.cancel();
    _grid = figure;
    _figureLayer->removeChildren();
    _pieceLayer->removeChildren();
    _btnRotate->setVisible(false);
    _dragging = false;
    _board->setSize(Size{_grid.cols(), _grid.rows()} * TILE_SIZE);

    // One picture for each quarter: top, right, bottom and left.
    const std::vector<Texture> blocks = textures("block_");
    if (blocks.size() < 4) throw DataError("the figure needs four pictures of quarters");
    constexpr std::array<Quarters, 4> FLAGS{TOP, RIGHT, BOTTOM, LEFT};
    // The right and bottom pictures start half a cell in, 40 of 80 units; the top and left ones
    // start at the cell's corner.
    constexpr std::array<Point, 4> OFFSETS{Point{0, 0}, Point{40, 0}, Point{0, 40}, Point{0, 0}};
    for (const Cell cell : _grid.cells()) {
        const Point corner = Point{cell.col, cell.row} * TILE_SIZE;
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (_grid[cell] & FLAGS[quarter])
                _figureLayer->add<Image>({.at = corner + OFFSETS[quarter]}, blocks[quarter]);
        }
    }
}

void PlayGround::reveal() {
    const double middle = middleOfPlay();
    _btnRotate->setPosition(fromStage({_btnRotate->width(), middle}));
    _btnRotate->setVisible(true);
    // One stack, in type order with the square on top, right of the board.
    for (const Ptr<Piece>& piece : _pieces) {
        _pieceLayer->addChild(piece);
        piece->setPosition(fromStage({960, middle}));
        // A flight cut short by the end of a play leaves it turned and faded.
        piece->setRotation(piece->angle() * std::numbers::pi / 2);
        piece->setAlpha(1);
    }
}

std::optional<Placement> PlayGround::placementOf(int type) const {
    const Piece& piece = *_pieces.at(type);
    // A piece that has flown off, or is not yet revealed, has another parent or none and counts as
    // unplaced.
    if (piece.parent() != _pieceLayer.get()) return std::nullopt;
    const Cell corner = nearestCorner(piece);
    if (!_grid.contains(corner)) return std::nullopt;
    return Placement{corner, piece.angle()};
}

Cell PlayGround::nearestCorner(const Piece& piece) const {
    const Rect box = piece.bounds();
    // Rounds to the nearest corner: a box at x = 119 gives column 1, at 120 column 2. Floor is
    // needed left of the grid, where -41 must give -1; a bare cast would give 0 and count as
    // inside.
    return {static_cast<int>(std::floor(box.x / TILE_SIZE + 0.5)),
            static_cast<int>(std::floor(box.y / TILE_SIZE + 0.5))};
}

// The topmost piece whose picture is not transparent under the finger; a touch beside every piece changes
// nothing.
void PlayGround::pick(const Touch& touch) {
    _dragging = false;
    // Leaves before the selection is dropped, since the button turns the selected piece.
    if (_btnRotate->contains(*touch.target)) return;
    const Point at = touch.in(*_pieceLayer);
    const auto& stack = _pieceLayer->children();
    // Boxes are tested before pictures: a touch outside all boxes keeps the selection, while one
    // in a transparent corner, with no picture under it, goes on to clear it.
    if (std::ranges::none_of(stack, [&](const Ptr<Node>& piece) { return piece->bounds().contains(at); }))
        return;

    if (_currPiece) _currPiece->setFilter(std::nullopt);
    _currPiece = nullptr;
    for (auto piece = stack.rbegin(); piece != stack.rend(); ++piece) {
        auto& candidate = static_cast<Piece&>(**piece);
        if (!candidate.covers(at)) continue;
        _currPiece = &candidate;
        candidate.setFilter(SELECTION_GLOW);
        // The loop must end after this, as bringing the piece to the front may reorder the list
        // being walked.
        candidate.bringToFront();
        _dragging = true;
        return;
    }
}

void PlayGround::drag(const Touch& touch) {
    if (!_dragging || !_currPiece) return;
    // Both points are mapped into the layer before subtracting, so the piece keeps up with the
    // finger when the board is scaled down.
    _currPiece->moveBy(_pieceLayer->fromStage(touch.position) - _pieceLayer->fromStage(touch.previous));
}

void PlayGround::drop() {
    if (!std::exchange(_dragging, false) || !_currPiece) return;
    const Cell corner = nearestCorner(*_currPiece);
    // Outside the grid the piece stays where it was let go, and no check follows.
    if (!_grid.contains(corner)) return;
    const Rect box = _currPiece->bounds();
    // The position is the middle of the box, so the piece is moved by a difference: a box at (130,
    // 70) has its nearest corner at (160, 80) and moves by (30, 10).
    _currPiece->moveBy(Point{corner.col, corner.row} * TILE_SIZE - box.at(TOP_LEFT));
    // Touches stay off through the check and the flight; checkLevelComplete turns them on again if
    // the figure is not matched.
    setTouchable(false);
    checkLevelComplete();
}

void PlayGround::checkLevelComplete() {
    std::vector<std::pair<int, Placement>> placed;
    for (int type = 0; type < NUM_PIECES; ++type) {
        if (const auto placement = placementOf(type)) placed.emplace_back(type, *placement);
    }
    // The match must be exact: a cell that wants 1001 but is covered as 1111 fails, just as an
    // uncovered one does.
    if (coverage(_grid, placed) != _grid) return setTouchable(true);
    _round.after(CHECK_DELAY, [this] { flyOff(); });
}

void PlayGround::flyOff() {
    _btnRotate->setVisible(false);
    const int half = scaledHeight() / 2;
    const int height = scaledHeight();
    std::vector<Point> points{{0, 0},       {640, 0},    {1280, 0},     {0, half},     {640, half},
                              {1280, half}, {0, height}, {640, height}, {1280, height}};
    // The seven pieces take the first seven of nine shuffled points, so no two head for the same
    // one.
    rng().shuffle(points);
    for (int type = 0; type < NUM_PIECES; ++type) {
        Piece& piece = *_pieces[type];
        _round.tween(piece, ANIM_TIME)
            .delay(DELAY_TIME * type)
            .moveTo(_pieceLayer->fromStage(points[type]))
            .by(ROTATION, 4 * std::numbers::pi)
            .to(ALPHA, 0)
            .then([&piece] {
                piece.removeFromParent();
                piece.setAlpha(1);
            });
    }
    _round.after(REPORT_DELAY, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

}  // namespace velko::videzazo
