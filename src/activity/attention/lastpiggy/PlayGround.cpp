/*
 * Draws a board as floor, rail and pieces, and turns touches into moves on its own copy of that
 * board. Touching a piggy asks the board for its targets and lays a button on each; touching a
 * button makes the move. The board changes at once and the pictures follow, so whoever hears
 * PIGGY_MOVED reads the outcome while the piggy is still in the air. The map from cells to piggies
 * has to change in step with the board.
 */
#include "PlayGround.h"

#include "app/view/base/Feedback.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

namespace velko::lastpiggy {
namespace {

constexpr Seconds MOVE_TIME = 0.5s;
constexpr Color FLOOR_COLOR = 0x95841F;
constexpr Borders RAIL_BORDERS{48, 48, 48, 48};
constexpr Filter SELECTION_GLOW = Filter::glow(0xFFFF00, 8, 1, 5);

}  // namespace

void PlayGround::init(const Board& board) {
    // Cancelled first, as the move's last step refers to a piggy that is about to be removed.
    _move.cancel();
    _selected.reset();
    _piggies.clear();
    removeChildren();

    _board = board;
    const Size size = Size{board.grid().cols(), board.grid().rows()} * TILE_SIZE;
    add<Image>({.tint = FLOOR_COLOR}, "tile_floor")->tile(size);
    add<Image>("pen_rail")->nineSlice(size, RAIL_BORDERS);
    _targets = add<Node>();
    for (const Cell cell : board.grid().cells()) addPiece(cell);
}

void PlayGround::addPiece(Cell cell) {
    const Kind kind = _board.grid()[cell];
    if (kind == Kind::obstacle) add<Image>({.at = centerOf(cell), .anchor = CENTER}, "obstacle");
    if (!isPiggy(kind)) return;

    Piggy& piggy = *(_piggies[cell] = add<Piggy>({.at = centerOf(cell)}, kind));
    piggy.listen(TOUCH_ENDED, [this, &piggy](const Touch& touch) {
        if (isMoving() || !touch.isOver(piggy)) return;
        // Worked out from where the piggy stands now, since it may have moved since it was added:
        // x 240 gives 240 / 96 = 2.5, so column 2.
        select({static_cast<int>(piggy.x() / TILE_SIZE), static_cast<int>(piggy.y() / TILE_SIZE)});
    });
}

void PlayGround::select(Cell cell) {
    if (_selected == cell) return;
    // The old selection goes even if the touched piggy turns out to have no targets.
    deselect();
    const std::vector<Cell> targets = _board.targets(cell);
    playSound(targets.empty() ? SOUND_WRONG : SOUND_SHUFFLE);
    if (targets.empty()) return;

    _selected = cell;
    _piggies.at(cell)->setFilter(SELECTION_GLOW);
    _piggies.at(cell)->bringToFront();
    for (const Cell target : targets) {
        const auto tile =
            _targets->add<Button>({.at = centerOf(target), .anchor = CENTER}, texture("tile_selected"));
        tile->listen(TRIGGERED, [this, target] { moveSelectedTo(target); });
    }
}

void PlayGround::deselect() {
    if (_selected) _piggies.at(*_selected)->setFilter(std::nullopt);
    _selected.reset();
    _targets->removeChildren();
}

void PlayGround::moveSelectedTo(Cell target) {
    // Copied before deselect() empties the selection.
    const Cell from = _selected.value();
    deselect();
    for (const Cell removed : _board.move(from, target)) sendAway(removed);

    // The piggy is filed under its new cell before it gets there, so the next selection finds it
    // by the board's cells.
    Piggy& piggy = *(_piggies[target] = _piggies.extract(from).mapped());
    _move =
        tween(piggy, MOVE_TIME).moveTo(centerOf(target)).ease(ease::cubicOut).then([this, &piggy, target] {
            piggy.setKind(_board.grid()[target]);
        });
    emit(PIGGY_MOVED);
}

void PlayGround::sendAway(Cell cell) {
    // Out of the map at once, so its cell is free while the piggy still rises and spins.
    const Ptr<Piggy> piggy = _piggies.extract(cell).mapped();
    const Seconds time =
        riseAndVanish(*piggy, {.distance = 2 * TILE_SIZE, .duration = MOVE_TIME, .ease = ease::cubicIn});
    tween(*piggy, time).to(ROTATION, 2 * PI).ease(ease::cubicIn);
}

}  // namespace velko::lastpiggy
