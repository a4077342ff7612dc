/*
 * Draws a board and plays each card on it as a step of one second. The board works out the whole
 * step at once, the riders then glide to the cells it gives, and endStep afterwards shows the hits
 * and emits either MOVE_DONE or RUN_OVER. The delayed work belongs to one scope, so cancelling
 * that scope halts the riders and the pending end together.
 */
#include "PlayGround.h"

#include "app/view/base/GameFolder.h"

namespace velko::doviduruvavizi {
namespace {

constexpr double RIDER_SCALE = 0.5;

}  // namespace

void PlayGround::build() {
    _ground = add<Node>({.touchable = false});
    _items = add<Node>({.touchable = false});
    _cars = Ring<Texture>(textures("car_"));
    for (auto& rider : _riders) rider = make<Rider>();
}

void PlayGround::init(const Level& level) {
    // Cancelled before the board is replaced, or a pending endStep would read the new board with
    // the old step's hits.
    _run.cancel();
    _board.emplace(level);
    addGround(level);

    _items->removeChildren();
    for (const int col : std::views::iota(0, level.cols)) {
        if (_board->tile({col, 0}) != Tile::occupied) continue;
        _items->add<Image>({.at = centerOf({col, 0}), .anchor = CENTER}, _cars.next());
    }
    for (int i = 0; i < 2; ++i) {
        Rider& rider = *_riders[i];
        rider.killTweens();
        // A fall leaves a rider faded out and off the road, so its place and alpha are both
        // restored.
        rider.place({.at = centerOf(level.riders[i].cell), .scale = RIDER_SCALE, .alpha = 1});
        rider.setHeading(level.riders[i].heading);
        _items->addChild(_riders[i]);
    }
    for (std::size_t i = 0; i < level.bumpers.size(); ++i) {
        // Bumpers are kept from board to board and made when a level needs more than before. Their
        // order is the level's order, which endStep relies on to find them by index.
        if (i == _bumpers.size()) _bumpers.push_back(make<Bumper>());
        Bumper& bumper = *_bumpers[i];
        const Cell cell = level.bumpers[i].cell;
        // Bumpers are placed by their top left corner, riders by their middle: for column 2, row 3
        // that is (192, 288) against (240, 336).
        bumper.place({.at = {cell.col * TILE_SIZE, cell.row * TILE_SIZE}});
        // The two riders are the last children, so the index size - 2 lies just below them.
        bumper.setHits(level.bumpers[i].hits);
        // Under the riders, who may stop right against it.
        _items->addChildAt(_bumpers[i], _items->children().size() - 2);
    }
}

// The cliff runs down both sides of the road and along its foot; the car park meets the grass.
void PlayGround::addGround(const Level& level) {
    _ground->removeChildren();
    for (int col = 0; col < level.cols; ++col) {
        addTile({col, 0}, _board->tile({col, 0}) == Tile::occupied ? "tile_occupied" : "tile_empty");
    }
    for (int row = 1; row < level.rows; ++row) {
        addTile({-1, row}, "tile_cliff");
        addTile({level.cols, row}, "tile_cliff");
        for (int col = 0; col < level.cols; ++col) addTile({col, row}, "tile_road");
    }
    // Runs from -1 to cols so that the corners are filled too: five columns take seven tiles.
    for (int col = -1; col <= level.cols; ++col) addTile({col, level.rows}, "tile_cliff");
}

void PlayGround::addTile(Cell cell, std::string_view picture) {
    _ground->add<Image>({.at = {cell.col * TILE_SIZE, cell.row * TILE_SIZE}}, picture);
}

void PlayGround::move(Heading heading) {
    // From here on the board is ahead of the picture: its rider cells are already the targets of
    // the tweens below.
    const Step step = _board->step(heading);
    if (step.falls[0] || step.falls[1]) {
        playSound(SOUND_WRONG);
        for (int i = 0; i < 2; ++i) {
            if (step.falls[i]) fall(i, heading);
        }
        // No endStep is scheduled after a fall, so this is the step's single report; the falling
        // tween goes on behind it.
        emit(RUN_OVER, FAIL);
        return;
    }
    if (step.moves[0] || step.moves[1]) playSound(SOUND_SHUFFLE);
    for (int i = 0; i < 2; ++i) {
        Rider& rider = *_riders[i];
        rider.setHeading(heading);
        if (step.moves[i]) {
            _run.tween(rider, MOVE_TIME).moveTo(centerOf(_board->rider(i).cell)).ease(ease::linear);
        }
    }
    // The step is copied because the local one is gone by then. The wait is the same when both
    // riders are blocked.
    _run.after(MOVE_TIME, [this, step] { endStep(step); });
}

void PlayGround::fall(int index, Heading heading) {
    Rider& rider = *_riders[index];
    rider.setHeading(heading);
    const Cell outside = _board->rider(index).cell.neighbor(toDirection(heading));
    _run.tween(rider, MOVE_TIME).moveTo(centerOf(outside)).to(ALPHA, 0);
}

void PlayGround::endStep(const Step& step) {
    for (const int hit : step.hit) {
        const int left = _board->hitsLeft(hit);
        _bumpers.at(hit)->setHits(left);
        // Taken off the road but kept in the list, ready for the next board.
        if (left == 0) _bumpers[hit]->removeFromParent();
    }
    if (step.verdict) {
        emit(RUN_OVER, *step.verdict);
    } else {
        emit(MOVE_DONE);
    }
}

}  // namespace velko::doviduruvavizi
