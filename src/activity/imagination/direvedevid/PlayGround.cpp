/*
 * Turns touches into moves on a Field and shows what comes of them. The rules hold the truth, and
 * the picture grids mirror it cell by cell, so both change together. Control goes round from show,
 * which drops a group, by settle to the player's turn, then by walk to removeLines, and from there
 * to the next drop or to checkLevelEnd. Touches stay off from the start of a walk or drop until
 * the player may act again.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::direvedevid {
namespace {

constexpr Seconds MOVE_TIME = 0.05s;
constexpr Seconds DISAPPEAR_TIME = 0.4s;
constexpr Seconds LEVEL_END_DELAY = 0.8s;
constexpr Filter SELECTION_GLOW = Filter::glow(0xFFFF00, 10, 1, 4);

Point cornerOf(Cell cell) {
    return {cell.col * PlayGround::CELL_SIZE, cell.row * PlayGround::CELL_SIZE};
}

Point centerOf(Cell cell) {
    return cornerOf(cell) + Point{PlayGround::CELL_SIZE / 2, PlayGround::CELL_SIZE / 2};
}

// A null picture is passed over, because a cell may belong to two lines of one drop and lose its
// veggie with the first.
void fadeAway(Scope& scope, const Ptr<Image>& picture) {
    if (!picture) return;
    // The picture is held by reference while its parent keeps it, which is why init cancels the
    // scope before it empties the layers.
    scope.tween(*picture, DISAPPEAR_TIME).to(ALPHA, 0).then([&picture = *picture] {
        picture.removeFromParent();
    });
}

}  // namespace

void PlayGround::build() {
    _ground = add<Node>();
    _floor = add<Node>({.touchable = false});
    listen(TOUCH_ENDED, [this](const Touch& touch) { onTouch(touch.in(*this)); });
}

void PlayGround::init(const Level& level) {
    _level.cancel();
    _ground->removeChildren();
    _floor->removeChildren();
    _selected.reset();
    _field.emplace(level, rng());
    // Kinds are mere numbers to the rules, so shuffling the pictures changes how a kind looks and
    // nothing else.
    rng().shuffle(sharedByActivity<Veggies>().textures);

    const Field& field = *_field;
    _veggies = Grid<Ptr<Image>>(field.cols(), field.rows());
    _targets = Grid<Ptr<Image>>(field.cols(), field.rows());
    // The whole rectangle takes touches, so that a touch that ends outside the cells is still heard.
    _ground->add<Quad>({.alpha = 0}, Size{field.cols() * CELL_SIZE, field.rows() * CELL_SIZE}, BLACK);
    for (const Cell cell : _veggies.cells()) {
        if (!field.isInside(cell)) continue;
        _ground->add<Image>({.at = cornerOf(cell)}, "tex_tile");
        if (field.isTarget(cell)) _targets[cell] = _floor->add<Image>({.at = cornerOf(cell)}, "tex_target");
    }
}

const Image* PlayGround::veggieAt(Cell cell) const {
    return _veggies.contains(cell) ? _veggies[cell].get() : nullptr;
}

void PlayGround::show() {
    setTouchable(false);
    // The rules take the new veggies at once, but lines are looked for only in settle, when the
    // pictures have landed.
    const std::optional<std::vector<Dropped>> dropped = _field->drop();
    if (!dropped) return finish(FAIL);
    const std::vector<Texture>& pictures = sharedByActivity<Veggies>().textures;
    for (const auto& [cell, kind] : *dropped) {
        const Point at = centerOf(cell);
        _veggies[cell] = _floor->add<Image>({.at = {at.x, -CELL_SIZE}, .anchor = CENTER},
                                            pictures.at(kind % pictures.size()));
        _level.tween(*_veggies[cell], DISAPPEAR_TIME).moveTo(at);
    }
    _level.after(DISAPPEAR_TIME, [this, dropped = *dropped] { settle(dropped); });
}

void PlayGround::onTouch(Point local) {
    // Tested before the casts, which round towards zero: -0.5 / 128 would otherwise count as
    // column 0. A touch at (200, 300) falls on column 1, row 2.
    if (!Rect({}, {_field->cols() * CELL_SIZE, _field->rows() * CELL_SIZE}).contains(local)) return;
    const Cell cell{static_cast<int>(local.x / CELL_SIZE), static_cast<int>(local.y / CELL_SIZE)};
    if (!_field->isInside(cell)) return;
    if (_field->kindAt(cell)) return select(cell);
    if (_selected) walk(cell);
}

void PlayGround::select(Cell cell) {
    // The selected veggie still has its picture here, since walk resets the selection before any
    // line is removed or group dropped.
    if (_selected) _veggies[*_selected]->setFilter(std::nullopt);
    _selected = cell;
    _veggies[cell]->setFilter(SELECTION_GLOW);
}

void PlayGround::walk(Cell goal) {
    setTouchable(false);
    const Cell start = *_selected;
    const std::optional<std::vector<Cell>> way = _field->wayTo(start, goal);
    // The selection is kept, so the player can try another goal at once.
    if (!way) {
        playSound(SOUND_WRONG);
        setTouchable(true);
        return;
    }
    playSound(SOUND_SELECT);
    Image& veggie = *_veggies[start];
    Timeline& steps = _level.timeline();
    // The way begins with the veggie's own cell, so the steps start at index 1. Six steps take 0.3
    // s.
    for (std::size_t i = 1; i < way->size(); ++i) {
        steps.add(veggie, MOVE_TIME).moveTo(centerOf((*way)[i])).ease(ease::linear);
    }
    steps.call([this, start, goal] {
        const int kind = *_field->kindAt(start);
        _field->move(start, goal);
        _veggies[goal] = std::exchange(_veggies[start], nullptr);
        _veggies[goal]->setFilter(std::nullopt);
        _selected.reset();
        // A move that clears nothing brings the next group, while one that makes a line is spared
        // it unless the field is left empty.
        if (!removeLines({{goal, kind}})) return show();
        // The delay is longer than the 0.4 s of fading, so the vanished veggies are gone before
        // the level ends or goes on.
        _level.after(LEVEL_END_DELAY, [this] { checkLevelEnd(); });
    });
}

void PlayGround::settle(const std::vector<Dropped>& dropped) {
    if (!removeLines(dropped)) return setTouchable(true);
    _level.after(LEVEL_END_DELAY, [this] { checkLevelEnd(); });
}

bool PlayGround::removeLines(const std::vector<Dropped>& cells) {
    bool removed = false;
    for (const auto& [cell, kind] : cells) {
        const std::vector<Cell> line = _field->lineThrough(cell, kind);
        if (line.empty()) continue;
        removed = true;
        // The activity multiplies this by 10, so a line of 4 brings 40 points.
        bubble(UPDATE_SCORE, {.result = SUCCESS, .score = static_cast<int>(line.size())});
        for (const Cell gone : line) {
            fadeAway(_level, std::exchange(_veggies[gone], nullptr));
            // This has to come before remove, which clears the target flag that is asked for here.
            if (_field->isTarget(gone)) fadeAway(_level, std::exchange(_targets[gone], nullptr));
        }
        _field->remove(line);
    }
    return removed;
}

void PlayGround::checkLevelEnd() {
    switch (_field->check()) {
        case LevelEnd::won: return finish(SUCCESS);
        case LevelEnd::dropNext: return show();
        case LevelEnd::lost: return finish(FAIL);
        case LevelEnd::goOn: return setTouchable(true);
    }
}

void PlayGround::finish(Result result) {
    setTouchable(false);
    bubble(LEVEL_COMPLETE, {result});
}

}  // namespace velko::direvedevid
