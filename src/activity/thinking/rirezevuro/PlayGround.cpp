/*
 * Turns touches into cells, hands them to the trail board and redraws the pipes from what the
 * board then holds. The board decides what a touch does; the view keeps no record of the pipes and
 * rebuilds all pieces at each redraw. Connectors are matched to the board's ends by index, so the
 * two lists must keep the same order. Clearing the board closes it to touches before the owner is
 * told, and the owner has to open it again.
 */
#include "PlayGround.h"

#include <cmath>
#include <numbers>

#include "app/controller/SoundManager.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::rirezevuro {
namespace {

/// The sides of a cell, clockwise from the top: a bend at rotation k quarter turns joins sides k and k + 1.
enum Side { TOP, RIGHT, BOTTOM, LEFT };

// Rows are compared first, which is enough for neighbours, as they differ in one direction only.
Side sideToward(Cell from, Cell to) {
    if (to.row < from.row) return TOP;
    if (to.col > from.col) return RIGHT;
    if (to.row > from.row) return BOTTOM;
    return LEFT;
}

Facing facingToward(Cell from, Cell to) {
    switch (sideToward(from, to)) {
        case TOP: return Facing::up;
        case RIGHT: return Facing::right;
        case BOTTOM: return Facing::down;
        case LEFT: break;
    }
    return Facing::left;
}

Point middleOf(Cell cell) {
    return {(cell.col + 0.5) * TILE_SIZE, (cell.row + 0.5) * TILE_SIZE};
}

constexpr double QUARTER = std::numbers::pi / 2;

}  // namespace

Cell PlayGround::cellAt(Point at) {
    // Rounded down rather than toward zero, so that x = -10 gives column -1, outside the grid, and
    // not column 0.
    return {static_cast<int>(std::floor(at.x / TILE_SIZE)), static_cast<int>(std::floor(at.y / TILE_SIZE))};
}

Point PlayGround::stageCenter(Cell cell) const {
    return toStage(middleOf(cell));
}

void PlayGround::build() {
    _floor = add<Image>("floor_tile");
    _pieces = add<Node>({.touchable = false});
    _tubeLayer = add<Node>({.touchable = false});
    listen(TOUCH_BEGAN, [this](const Touch& touch) { onTouch(touch.in(*this), true); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onTouch(touch.in(*this), false); });
    listen(TOUCH_ENDED, [this](const Touch& /*touch*/) { onTouchEnded(); });
    // A touch cut off by the end of the play leaves the pipes as they stand.
    listen(TOUCH_CANCELLED, [this](const Touch& /*touch*/) { _board.touchEnded(); });
}

void PlayGround::lay(const TrailBoard& board) {
    _board = board;
    setScale(1);
    _floor->tile({side(), side()});
    _tubeLayer->removeChildren();
    _tubes.clear();
    // One connector for each end, in the order of `ends()`, so that an end's index also finds its
    // connector.
    for (const TrailEnd& end : _board.ends())
        _tubes.push_back(_tubeLayer->add<Tube>({.at = middleOf(end.cell)}, end.type));
    show();
}

void PlayGround::onTouch(Point at, bool began) {
    const Cell cell = cellAt(at);
    if (began) {
        _board.touchBegan(cell);
        if (!_board.current()) return;
        playSound(SOUND_SELECT);
        show();
        return;
    }
    // Kept from before the move, so that the colour reported is that of the pipe the move was
    // extending.
    const std::optional<int> drawing = _board.current();
    const TrailStep step = _board.touchMoved(cell);
    if (step == TrailStep::none) return;
    show();
    if (step == TrailStep::joined && onConnect) onConnect(_board.ends()[*drawing].type);
}

void PlayGround::onTouchEnded() {
    if (!_board.touchEnded()) return;
    playSound(SOUND_CORRECT);
    setTouchable(false);
    if (onClear) onClear();
}

// A pipe piece is straight where its neighbours lie in one line and a bend where they do not; the last piece
// of a pipe still being drawn is straight along its step.
void PlayGround::addPiece(Cell cell, Cell before, std::optional<Cell> after, int type) {
    const Side back = sideToward(cell, before);
    const Placement placement{.at = middleOf(cell), .anchor = CENTER, .tint = COLORS.at(type)};
    if (!after || (sideToward(cell, *after) + 2) % 4 == back) {
        const auto piece = _pieces->add<Image>(placement, "pipe_horizontal");
        piece->setRotation(back == TOP || back == BOTTOM ? QUARTER : 0);
        return;
    }
    const Side ahead = sideToward(cell, *after);
    // A bend joins side `first` to the next one clockwise, so `first` is whichever of the two has
    // the other after it. With LEFT (3) behind and TOP (0) ahead, (3 + 1) % 4 is 0 and `first` is
    // 3; with the two swapped it is 3 again.
    const int first = (back + 1) % 4 == ahead ? back : ahead;
    const auto piece = _pieces->add<Image>(placement, "pipe_bend");
    piece->setRotation(first * QUARTER);
}

void PlayGround::show() {
    _pieces->removeChildren();
    // All are closed first, so that a connector whose pipe is gone does not stay open.
    for (Ptr<Tube>& tube : _tubes) tube->close();
    const std::vector<TrailEnd>& ends = _board.ends();
    for (int index = 0; index < std::ssize(ends); ++index) {
        const TrailEnd& end = ends[index];
        if (end.pipes.empty()) continue;
        const int partner = _board.partnerOf(index);
        for (std::size_t at = 0; at < end.pipes.size(); ++at) {
            // Each piece looks back to the one before it, the first to its connector; the last of
            // a joined pipe looks ahead to the partner's cell.
            const Cell before = at == 0 ? end.cell : end.pipes[at - 1];
            std::optional<Cell> after;
            if (at + 1 < end.pipes.size())
                after = end.pipes[at + 1];
            else if (end.connected)
                after = ends[partner].cell;
            addPiece(end.pipes[at], before, after, end.type);
        }
        _tubes[index]->open(facingToward(end.cell, end.pipes.front()));
        if (end.connected) _tubes[partner]->open(facingToward(ends[partner].cell, end.pipes.back()));
    }
}

}  // namespace velko::rirezevuro
