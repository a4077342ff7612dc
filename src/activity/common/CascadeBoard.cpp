/*
 * Plays a cascade as a chain of delayed steps: the grid changes first, and the tiles then move or
 * fade to match. A swap or a landed tile leads to removeLineAt and clearCells, which plans fall
 * and refill; refill plans further removals and a check, which clears again or opens the board.
 * The steps go through schedule, whose count tells check whether more are to come. _tiles mirrors
 * the grid and has to change with it.
 */
#include "activity/common/CascadeBoard.h"

#include <cmath>

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/input/Swipe.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

constexpr Color MARKER_COLOR = 0xEE3123;
/// The deal lands row by row from the top, and from the left within a row.
constexpr Seconds DEAL_ROW_STAGGER = 0.02s;
constexpr Seconds DEAL_COL_STAGGER = 0.01s;

}  // namespace

CascadeBoard::CascadeBoard(Options options)
    : _options(std::move(options)),
      _grid(_options.cols, _options.rows, _options.kinds, _options.copies),
      _tiles(_options.cols, _options.rows) {}

void CascadeBoard::build() {
    const double size = _options.tileSize;
    add<Image>(_options.background)->tile({_options.cols * size, _options.rows * size});
    if (_options.handling != Handling::owner) {
        _marker = add<Image>({.tint = MARKER_COLOR, .visible = false}, "icon_selection");
    }
    _tileLayer = add<Node>();
    setPivot({_options.cols * size / 2, _options.rows * size / 2});

    if (_options.handling == Handling::taps) {
        listen(TOUCH_ENDED, [this](const Touch& touch) { onTap(cellAt(touch.in(*this))); });
    } else if (_options.handling == Handling::pushes) {
        listen(TOUCH_BEGAN, [this](const Touch& touch) { onTouchStart(cellAt(touch.in(*this))); });
        onSwipe(*this, [this](const Swipe& swipe) { onPush(swipe.direction); });
    }
}

Point CascadeBoard::centerOf(Cell cell) const {
    const double size = _options.tileSize;
    return {cell.col * size + size / 2, cell.row * size + size / 2};
}

Cell CascadeBoard::cellAt(Point local) const {
    // Floor, not a plain cast: with tiles of 50, x = -10 gives column -1, where a cast would give
    // column 0.
    return {static_cast<int>(std::floor(local.x / _options.tileSize)),
            static_cast<int>(std::floor(local.y / _options.tileSize))};
}

void CascadeBoard::deal() {
    clear();
    _grid.deal();
    // The delay comes from the cell, not from the loop's order, so the top row still leads: row 2,
    // column 3 waits 0.07 s.
    for (int row = _grid.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < _grid.cols(); ++col) {
            addTile({col, row}, REPLACE_TIME, DEAL_ROW_STAGGER * row + DEAL_COL_STAGGER * col);
        }
    }
    _playing = true;
    setOpen(true);
}

void CascadeBoard::clear() {
    _steps.cancel();
    // A cancelled step does not count itself off, so the count has to be zeroed along with it.
    _pendingSteps = 0;
    _busy = false;
    deselect();
    _tileLayer->removeChildren();
    _tiles = Grid<Ptr<Node>>(_options.cols, _options.rows);
}

void CascadeBoard::setPlaying(bool playing) {
    _playing = playing;
    if (playing) return;
    // A cascade halts where it is: slides and fades under way end, no step follows.
    _steps.cancel();
    _pendingSteps = 0;
}

Ptr<Node> CascadeBoard::makeTile(Cell cell) {
    const int kind = _grid.at(cell);
    if (_options.makeTile) {
        Ptr<Node> tile = _options.makeTile(kind);
        _tileLayer->addChild(tile);
        return tile;
    }
    return _tileLayer->add<Image>({.anchor = CENTER}, _options.picture(kind));
}

Ptr<Node> CascadeBoard::addTile(Cell cell, Seconds duration, Seconds delay) {
    const Point rest = restOf(cell);
    const Ptr<Node> tile = makeTile(cell);
    // Each tile starts at the same height whatever its row: with tiles of 50, one entry row and no
    // offset, row 3 rests at 175 and starts at 175 - 200 = -25.
    tile->place({.at = {rest.x, rest.y - (cell.row + _options.entryRows) * _options.tileSize}, .alpha = 0});
    tween(*tile, duration).to(Y, rest.y).to(ALPHA, 1).delay(delay);
    _tiles[cell] = tile;
    return tile;
}

void CascadeBoard::setOpen(bool open) {
    setTouchable(open);
}

Ptr<Node> CascadeBoard::land(Cell cell, int kind) {
    const int before = _grid.at(cell);
    // The kind is put in on trial, since inLine judges the grid as it stands, and is taken back if
    // it completes nothing.
    _grid.set(cell, kind);
    if (!_grid.inLine(cell)) {
        _grid.set(cell, before);
        return nullptr;
    }
    setOpen(false);
    _busy = true;
    if (const Ptr<Node> old = std::exchange(_tiles[cell], nullptr)) old->dispose();
    const Ptr<Node> tile = makeTile(cell);
    tile->setPosition(restOf(cell));
    _tiles[cell] = tile;
    schedule(INTERVAL_TIME, [this, cell] { removeLineAt(cell); });
    return tile;
}

// Touches

void CascadeBoard::onTap(Cell cell) {
    playSound(SOUND_SELECT);
    if (!_playing || !_grid.contains(cell)) return;
    if (!isNeighbor(cell)) return select(cell);
    const Cell selected = *_selected;
    deselect();
    swap(cell, selected);
}

void CascadeBoard::onTouchStart(Cell cell) {
    playSound(SOUND_SELECT);
    // A touch on a neighbour keeps the selection, so a swipe that starts there still pushes the
    // tile selected before.
    if (_playing && _grid.contains(cell) && !isNeighbor(cell)) select(cell);
}

void CascadeBoard::onPush(Direction direction) {
    if (!_playing || !_selected) return;
    const Cell target = _selected->neighbor(direction);
    if (!_grid.contains(target)) return;
    const Cell selected = *_selected;
    deselect();
    swap(target, selected);
}

void CascadeBoard::select(Cell cell) {
    _selected = cell;
    _marker->place({.at = {cell.col * _options.tileSize, cell.row * _options.tileSize}, .visible = true});
}

void CascadeBoard::deselect() {
    _selected.reset();
    if (_marker) _marker->setVisible(false);
}

bool CascadeBoard::isNeighbor(Cell cell) const {
    if (!_selected) return false;
    const Cell apart = cell - *_selected;
    // The selected cell itself gives 0 and a diagonal one 2, so touching either selects it afresh.
    return std::abs(apart.col) + std::abs(apart.row) == 1;
}

// The cascade

void CascadeBoard::swap(Cell moved, Cell selected) {
    if (!_grid.trySwap(moved, selected)) return;
    playSound(SOUND_BEEP);
    setOpen(false);
    _busy = true;
    const Point offset = centerOf(selected) - centerOf(moved);
    tween(*_tiles[moved], REPLACE_TIME).moveBy(offset);
    tween(*_tiles[selected], REPLACE_TIME).moveBy(Point{} - offset);
    // The pointers change places after the tweens are set up, as those find their tiles under the
    // old cells.
    std::swap(_tiles[moved], _tiles[selected]);
    // The two differ in kind, so their lines share no tile; the moved one's clears first.
    for (const Cell cell : {moved, selected}) {
        if (_grid.inLine(cell)) schedule(REPLACE_TIME + INTERVAL_TIME, [this, cell] { removeLineAt(cell); });
    }
}

void CascadeBoard::schedule(Seconds delay, std::function<void()> step) {
    ++_pendingSteps;
    _steps.after(delay, [this, step = std::move(step)] {
        // Counted off before it runs, so a check sees the steps still to come without itself.
        --_pendingSteps;
        if (_playing) step();
    });
}

void CascadeBoard::removeLineAt(Cell cell) {
    // Looked up only now, as an earlier step may have cleared or moved the tiles; with no line
    // left nothing happens.
    const std::vector<Cell> line = _grid.lineThrough(cell);
    if (!line.empty()) clearCells(line);
}

void CascadeBoard::clearCells(const std::vector<Cell>& cells) {
    playSound(SOUND_CORRECT);
    emit(STREAK_SUCCESS, static_cast<int>(cells.size()));
    _grid.clear(cells);
    for (const Cell cell : cells) {
        Ptr<Node> tile = std::exchange(_tiles[cell], nullptr);
        if (_options.onCleared) _options.onCleared(*tile);
        tween(*tile, DISAPPEAR_TIME).to(ALPHA, 0).then([&tile = *tile] { tile.dispose(); });
    }
    // The fall starts at 0.5 s and ends at 0.8 s, and the refill follows at 1 s. Planning both now
    // keeps the count above zero until then, so no overlapping check opens the board between them.
    schedule(DISAPPEAR_TIME + INTERVAL_TIME, [this] { fall(); });
    schedule(DISAPPEAR_TIME + FALLING_TIME + 2 * INTERVAL_TIME, [this] { refill(); });
}

void CascadeBoard::fall() {
    for (const LineGrid::Fall& fall : _grid.fall()) {
        Ptr<Node>& tile = _tiles[fall.to] = std::exchange(_tiles[fall.from], nullptr);
        tween(*tile, FALLING_TIME).by(Y, (fall.to.row - fall.from.row) * _options.tileSize);
    }
}

void CascadeBoard::refill() {
    playSound(SOUND_SHUFFLE);
    const std::vector<LineGrid::Drop> drops = _grid.refill();
    for (int i = 1; const LineGrid::Drop& drop : drops) {
        addTile(drop.cell, FALLING_TIME, DELAY_TIME * (i - 1));
        if (drop.completesLine) {
            schedule(FALLING_TIME + DELAY_TIME * (i + 1), [this, cell = drop.cell] { removeLineAt(cell); });
        }
        ++i;
    }
    // With 6 drops the last starts at 0.25 s and lands at 0.55 s, a line it completes clears at
    // 0.65 s, and the check comes at 0.85 s. Without drops the check still comes, so the board can
    // open again.
    const auto count = static_cast<double>(drops.size());
    schedule(FALLING_TIME + DELAY_TIME * (count + 1) + INTERVAL_TIME, [this] { check(); });
}

void CascadeBoard::check() {
    if (const std::vector<Cell> cells = _grid.allInLines(); !cells.empty()) return clearCells(cells);
    // Whatever is pending ends in a later check, which then does the opening.
    if (_pendingSteps > 0) return;
    settle();
    _busy = false;
    setOpen(true);
    // Sent last, so that a listener finds the board open and no longer busy.
    emit(CASCADE_SETTLED);
}

// Swaps and falls move tiles by an offset rather than to a place, so this puts each one exactly on
// its cell.
void CascadeBoard::settle() {
    for (const Cell cell : _tiles.cells()) {
        if (const Ptr<Node>& tile = _tiles[cell]) tile->setPosition(restOf(cell));
    }
}

void arrangeTiles(Node& picture, double tileSize, const std::vector<Texture>& pictures,
                  std::string_view behind) {
    const int cols = static_cast<int>(std::ceil(stageRect().width / tileSize));
    const int rows = static_cast<int>(std::ceil(scaledHeight() * 0.5 / tileSize));
    std::vector<int> kinds;
    // Needs at least one picture. With 3 pictures and 10 places, kind 0 comes four times, 1 and 2
    // three times each.
    for (int i = 0; i < cols * rows; ++i) kinds.push_back(i % std::ssize(pictures));
    rng().shuffle(kinds);
    const auto centre = [cols, tileSize](int i) {
        return Point{(i % cols) * tileSize + tileSize / 2, (i / cols) * tileSize + tileSize / 2};
    };
    if (!behind.empty()) {
        for (int i = 0; i < cols * rows; ++i) {
            picture.add<Image>({.at = centre(i), .anchor = CENTER, .touchable = false}, std::string{behind});
        }
    }
    for (int i = 0; i < cols * rows; ++i) {
        picture.add<Image>({.at = centre(i), .anchor = CENTER, .touchable = false}, pictures.at(kinds[i]));
    }
}

}  // namespace velko
