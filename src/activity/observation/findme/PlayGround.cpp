/*
 * Moves a crowd of walkers between grid cells until the hero among them is touched. init() deals
 * the cells, start() shows the walkers and sets them off, and each then repeats a move, a pause
 * and a new target. A cell is held as one walker's place, as one walker's target, or in the queue
 * of free cells, so no two walkers make for the same one.
 */
#include "PlayGround.h"

#include <cmath>

#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::findme {

int PlayGround::cols() {
    return static_cast<int>(stageRect().width / TILE_WIDTH);
}

int PlayGround::rows() {
    return static_cast<int>(std::floor((scaledHeight() - TOP) / TILE_HEIGHT));
}

Point PlayGround::centerOf(Cell cell) {
    return {cell.col * TILE_WIDTH + TILE_WIDTH / 2, TOP + cell.row * TILE_HEIGHT + TILE_HEIGHT / 2};
}

int PlayGround::crowdFor(int nobodies, int cells) {
    // Each walker holds two cells, its own and its target, and the hero needs a pair too. With 100
    // cells at most 49 others fit: 50 walkers, 100 cells.
    return std::clamp(cells / 2 - 1, 0, nobodies);
}

void PlayGround::build() {
    _container = add<Node>();
    _hero = make<Somebody>(true);
    Somebody& hero = *_hero;
    hero.listen(TOUCH_ENDED, [this, &hero] { onSelect(hero); });
    // A walker lower on the screen stands in front.
    eachFrame([this] {
        if (_isPlaying) _container->sortChildren([](const Node& walker) { return walker.y(); });
    });
}

void PlayGround::init(int nobodies) {
    clearGame();
    _numNobodies = crowdFor(nobodies, cols() * rows());
    _coords.clear();
    std::vector<Cell> cells;
    for (int col = 0; col < cols(); ++col) {
        for (int row = 0; row < rows(); ++row) cells.push_back({col, row});
    }
    rng().shuffle(cells);
    _coords.assign(cells.begin(), cells.end());

    // The list only grows; a smaller crowd uses its first _numNobodies entries, so loops must stop
    // at that count.
    while (static_cast<int>(_nobodies.size()) < _numNobodies) {
        const auto nobody = make<Somebody>(false);
        Somebody& touched = *nobody;
        nobody->listen(TOUCH_ENDED, [this, &touched] { onSelect(touched); });
        _nobodies.push_back(nobody);
    }
    for (int i = 0; i < _numNobodies; ++i) deal(*_nobodies[i]);
    deal(*_hero);
}

Somebody& PlayGround::deal(Somebody& walker) {
    walker.changeOrientation(Pose::idle);
    walker.cell = _coords.front();
    _coords.pop_front();
    walker.setPosition(centerOf(walker.cell));
    walker.target = _coords.front();
    _coords.pop_front();
    return walker;
}

std::vector<const Somebody*> PlayGround::walkers() const {
    std::vector<const Somebody*> all;
    for (int i = 0; i < _numNobodies; ++i) all.push_back(_nobodies[i].get());
    all.push_back(_hero.get());
    return all;
}

void PlayGround::start() {
    _isPlaying = true;
    const auto walk = [this](const Ptr<Somebody>& walker) {
        face(*walker);
        _container->addChild(walker);
        moveSomebody(*walker);
    };
    for (int i = 0; i < _numNobodies; ++i) walk(_nobodies[i]);
    walk(_hero);
    setTouchable(true);
}

// Straight up or down counts as right.
void PlayGround::face(Somebody& walker) {
    walker.changeOrientation(walker.target.col < walker.cell.col ? Pose::left : Pose::right);
}

void PlayGround::moveSomebody(Somebody& walker) {
    if (!_isPlaying) return;
    const double distance =
        std::hypot(walker.target.col - walker.cell.col, walker.target.row - walker.cell.row);
    // Time grows with the distance in cells, so the pace is even: 3 across and 4 down take 5 times
    // MOVE_TIME.
    _steps.tween(walker, MOVE_TIME * distance).moveTo(centerOf(walker.target)).then([this, &walker] {
        onMoveComplete(walker);
    });
}

void PlayGround::onMoveComplete(Somebody& walker) {
    walker.changeOrientation(Pose::idle);
    // The cell left behind is queued before the next target is taken, so the queue can't be empty
    // even when the crowd fills the grid.
    _coords.push_back(walker.cell);
    walker.cell = walker.target;
    walker.target = _coords.front();
    _coords.pop_front();
    _steps.after(MOVE_TIME, [this, &walker] {
        if (!_isPlaying) return;
        face(walker);
        moveSomebody(walker);
    });
}

void PlayGround::onSelect(Somebody& walker) {
    if (!_isPlaying || !walker.isHero()) return;
    // Halts the walkers first, so that no pending step turns them again after they have taken
    // their pointing poses.
    stop();
    setTouchable(false);
    _hero->changeOrientation(Pose::idle);
    for (int i = 0; i < _numNobodies; ++i) {
        Somebody& nobody = *_nobodies[i];
        nobody.changeOrientation(nobody.x() < _hero->x() ? Pose::pointRight : Pose::pointLeft);
    }
    // Kept apart from _steps, since stop() cancels those; only clearGame() calls off this wait,
    // and with it the report of success.
    _found.after(FOUND_TIME, [this] {
        clearGame();
        bubble(LEVEL_COMPLETE, {.result = SUCCESS});
    });
}

void PlayGround::stop() {
    _isPlaying = false;
    _steps.cancel();
}

void PlayGround::clearGame() {
    stop();
    _found.cancel();
    _container->removeChildren();
}

}  // namespace velko::findme
