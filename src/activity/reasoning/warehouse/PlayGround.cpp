/*
 * Turns a tap into a walk or a push: the board settles the move at once, and the pictures then
 * catch up by animation. Playing is switched off meanwhile, so taps and undos are refused until
 * the pictures match the board again. `init` has to run before the first tap, since it makes the
 * crab and the seashells.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::warehouse {
namespace {

constexpr Seconds MOVE_TIME = 0.05s;  // for each cell walked
constexpr Seconds PUSH_TIME = 2 * MOVE_TIME;
constexpr Seconds WIN_DELAY = 3 * MOVE_TIME;

}  // namespace

void PlayGround::build() {
    listen(TOUCH_ENDED, [this](const Touch& touch) { onTap(touch.in(*this)); });
}

void PlayGround::init(const Board& board) {
    _board = board;
    _moving.cancel();
    removeChildren();
    _boxes.clear();

    add<Quad>({.alpha = 0}, Size{board.cols(), board.rows()} * TILE_SIZE);
    addFloor(*this, board.floorCells(), board.seats());
    for (const Cell cell : board.position().boxes) {
        _boxes.push_back(add<Image>({.at = centerOf(cell), .anchor = CENTER}, _wareTextures.next()));
    }
    _player = add<Worker>(board.position().worker);
}

void PlayGround::onTap(Point point) {
    if (!isPlaying()) return;
    // A plain cast would round toward zero: x = -30 must give column -1, not column 0.
    const Cell cell{static_cast<int>(std::floor(point.x / TILE_SIZE)),
                    static_cast<int>(std::floor(point.y / TILE_SIZE))};
    _board.boxAt(cell) ? moveBox(cell) : movePlayer(cell);
}

void PlayGround::movePlayer(Cell goal) {
    const Cell start = _board.position().worker;
    const std::vector<Cell> steps = _board.walk(goal);
    if (steps.empty()) return;

    _game.setPlaying(false);
    playSound(SOUND_SELECT);
    _player->idle(start);
    Timeline& walk = _moving.timeline();
    for (const Cell step : steps)
        walk.add(*_player, MOVE_TIME).moveTo(Worker::spotIn(step)).ease(ease::linear);
    walk.call([this] { _game.setPlaying(true); });
}

void PlayGround::moveBox(Cell cell) {
    const auto direction = _board.sideOf(cell);
    if (!direction) return;
    // The start and the box are looked up before `push`, because afterwards the board has both in
    // their new cells.
    const Cell start = _board.position().worker;
    Image& box = *_boxes[*_board.boxAt(cell)];
    if (!_board.push(*direction)) return playSound(SOUND_WRONG);

    _game.setPlaying(false);
    playSound(SOUND_SHUFFLE);
    _player->push(start, *direction);
    const Point glide = unitVector(*direction) * TILE_SIZE;
    _moving.tween(box, PUSH_TIME).moveBy(glide);
    // A solved board stays paused. The push takes 0.1 s and the win is reported after 0.15 s, once
    // the shell has settled.
    _moving.tween(*_player, PUSH_TIME).moveBy(glide).then([this] { _game.setPlaying(!_board.isSolved()); });
    if (_board.isSolved()) _moving.after(WIN_DELAY, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

void PlayGround::restore() {
    if (!isPlaying() || !_board.undo()) return;
    const auto& [worker, boxes] = _board.position();
    _player->idle(worker);
    // Undo snaps the pictures into place without animation, matching shells to boxes by index, so
    // `_boxes` must keep the board's order.
    for (std::size_t box = 0; box < boxes.size(); ++box) _boxes[box]->setPosition(centerOf(boxes[box]));
}

}  // namespace velko::warehouse
