/*
 * Runs the turns of a game on the board and draws what happens. A touch becomes a link; a link
 * that closes boxes hands them out one at a time and its side moves again, otherwise the turn
 * passes. The computer's moves and the remaining boxes wait in `_steps`, with touch off until the
 * player may draw again.
 */
#include "PlayGround.h"

#include <array>
#include <cmath>

#include "app/controller/SoundManager.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::dotsboxes {
namespace {

constexpr Point FENCE_AT{-15, -14};
// The part of the fence picture that stretches over the grid; `FENCE_AT` is its corner negated,
// which brings it to the origin.
constexpr Rect FENCE_RECT{15, 14, 68, 69};
constexpr Point H_OFFSET{13, -13};
constexpr Point V_OFFSET{-12, 13};

Point dotCentre(Cell dot) {
    return {PlayGround::TILE_SIZE * dot.col + PlayGround::TILE_SIZE / 2,
            PlayGround::TILE_SIZE * dot.row + PlayGround::TILE_SIZE / 2};
}

}  // namespace

void PlayGround::build() {
    _fence = add<Image>({.at = FENCE_AT}, "tile_fence");
    _soil = add<Image>("tile_soil");
    _ground = add<Node>({.touchable = false});
    _dots = add<Node>({.touchable = false});
    listen(*this, TOUCH_ENDED, [this](const Touch& touch) { onTouchEnded(touch.in(*this)); });
}

void PlayGround::init(int rows, int cols) {
    // Steps left from the old board would otherwise play on the new one.
    _steps.cancel();
    _board.emplace(rows, cols);
    const Size grid{TILE_SIZE * cols, TILE_SIZE * rows};
    const Size fence = _fence->texture().size();
    // The grid takes the place of the stretched middle, and the borders around it keep their own
    // size.
    _fence->nineSlice(
        {grid.width + fence.width - FENCE_RECT.width, grid.height + fence.height - FENCE_RECT.height},
        {FENCE_RECT.x, FENCE_RECT.y, fence.width - FENCE_RECT.x - FENCE_RECT.width,
         fence.height - FENCE_RECT.y - FENCE_RECT.height});
    _soil->tile(grid);
    _ground->removeChildren();
    _dots->removeChildren();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            _dots->add<Image>({.at = dotCentre({col, row}), .anchor = CENTER}, "item_dot");
    }
    _playerScore = 0;
    _aiScore = 0;
    _currTurn = Side::player;
}

Link PlayGround::linkAt(Point point) {
    // Rounding down, not towards zero, keeps a point left of or above the board at dot -1, off the
    // board.
    const Cell dot{static_cast<int>(std::floor(point.x / TILE_SIZE)),
                   static_cast<int>(std::floor(point.y / TILE_SIZE))};
    const double up = point.y - TILE_SIZE * dot.row;
    const double down = TILE_SIZE * (dot.row + 1) - point.y;
    const double right = TILE_SIZE * (dot.col + 1) - point.x;
    const double left = point.x - TILE_SIZE * dot.col;
    const std::array<std::pair<double, Direction>, 4> edges{
        {{up, Direction::up}, {right, Direction::right}, {down, Direction::down}, {left, Direction::left}}};
    // The nearest tile edge decides: (120, 60) is 8 from the right edge of dot (0, 0), so the link
    // runs right. From (140, 60) it is dot (1, 0) to the left, the same link. On a tie the earlier
    // entry wins.
    return {dot, std::ranges::min(edges, {}, &std::pair<double, Direction>::first).second};
}

Point PlayGround::middleOf(const Link& link) {
    const Point a = dotCentre(link.from);
    const Point b = dotCentre(link.to());
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void PlayGround::onTouchEnded(Point point) {
    if (_currTurn != Side::player || !_board) return;
    const Link link = linkAt(point);
    if (!_board->contains(link)) return;
    if (_board->drawnBy(link) != Side::none) return playSound(SOUND_BEEP);
    // Stays off while boxes are laid and the computer moves; `placeBoxes` or `aiMove` turns it on
    // again.
    setTouchable(false);
    // Asked before drawing, because a drawn link no longer reports the boxes it closes.
    const std::vector<Cell> boxes = _board->boxesClosedBy(link, Side::player);
    drawLink(link, Side::player);
    if (!boxes.empty()) return placeBoxes(boxes, Side::player);
    _currTurn = Side::ai;
    emit(AI_THINKING, true);
    aiMove();
}

void PlayGround::drawLink(const Link& link, Side side) {
    _board->draw(link, side);
    const bool mine = side == Side::player;
    // The picture is placed from the left or upper dot, whichever end the link was named from.
    const Cell first = link.isHorizontal() ? (link.direction == Direction::right ? link.from : link.to())
                                           : (link.direction == Direction::down ? link.from : link.to());
    const Point corner = dotCentre(first) + (link.isHorizontal() ? H_OFFSET : V_OFFSET);
    const char* picture = link.isHorizontal() ? (mine ? "player_horizontal" : "ai_horizontal")
                                              : (mine ? "player_vertical" : "ai_vertical");
    _ground->add<Image>({.at = corner}, picture);
}

void PlayGround::placeBoxes(std::vector<Cell> boxes, Side side) {
    // Needs at least one box. The board already has their owners; score and picture follow here
    // box by box.
    const Cell box = boxes.front();
    boxes.erase(boxes.begin());
    playSound(SOUND_SHUFFLE);
    const bool mine = side == Side::player;
    ++(mine ? _playerScore : _aiScore);
    const auto picture =
        _ground->add<Image>({.at = {TILE_SIZE * (box.col + 1), TILE_SIZE * (box.row + 1)}, .anchor = CENTER},
                            mine ? "tile_grass" : "tile_snow");
    picture->setSize({TILE_SIZE, TILE_SIZE});
    bubble(UPDATE_SCORE, {resultOf(mine)});
    if (!boxes.empty()) {
        _steps.after(DRAW_TIME, [this, boxes, side] { placeBoxes(boxes, side); });
        return;
    }
    // Judged by the scores laid out so far, so the end waits for the last box. A tie, such as 2 to
    // 2 on the small board, counts as the player's success.
    if (_playerScore + _aiScore == _board->boxCount())
        return bubble(LEVEL_COMPLETE, {resultOf(_aiScore <= _playerScore)});
    // Closing a box keeps the turn: the player gets touch back, the computer goes on to another
    // link.
    if (mine) return setTouchable(true);
    emit(AI_THINKING, true);
    aiMove();
}

void PlayGround::aiMove() {
    _steps.after(DRAW_TIME, [this] {
        emit(AI_THINKING, false);
        const auto link = _board->aiChoice();
        // The last open link always closes a box, so a full board ends in `placeBoxes` and not
        // here.
        if (!link) return;
        const std::vector<Cell> boxes = _board->boxesClosedBy(*link, Side::ai);
        drawLink(*link, Side::ai);
        if (!boxes.empty()) return placeBoxes(boxes, Side::ai);
        _currTurn = Side::player;
        setTouchable(true);
    });
}

}  // namespace velko::dotsboxes
