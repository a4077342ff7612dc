/*
 * Runs a round of packing: the things are shown in the left half, the case shuts, and it opens
 * again with them jumbled in the right half. Control passes by timers from `init` through `close`
 * to `open`; then `select` and `choose` gather a thing and a cell in either order, `place` joins
 * them, and the last placing leads to `judge`. `_open` lets touches count only between `open` and
 * that last placing. The waits and slides belong to `_round`, so cancelling it stops the chain
 * wherever it stands.
 */
#include "Game.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::suitcase {
namespace {

constexpr Seconds SLIDE_TIME = 1s;
constexpr Seconds REVEAL_TIME = 3s;
constexpr Seconds CONCEAL_TIME = 1s;
constexpr Seconds VERDICT_DELAY = 0.5s;
constexpr Seconds VERDICT_STEP = 1s;
constexpr Filter SELECTION_GLOW = Filter::glow(0x0000FF, 10, 1, 5);
/// Where the room's own things along its foot begin, and the least room the floor's things keep from the rug,
/// the screen's foot and its left edge.
constexpr double ROOM_FOOT_THINGS = 790;
constexpr double FLOOR_THINGS_MARGIN = 8;

}  // namespace

void Game::prepare(int level) {
    _round.cancel();
    _open = false;
    // With no case on screen there is nothing to slide away, so the new one is dealt at once.
    if (!_left) return deal(level);
    // The halves differ in type, and the casts give the list a single one.
    for (Node* half : {static_cast<Node*>(_left.get()), static_cast<Node*>(_right.get())}) {
        half->setTouchable(false);
        _round.tween(*half, SLIDE_TIME).to(Y, scaledHeight());
    }
    // The old halves must be gone before the deal, which fills `_items` from the start and
    // replaces both pointers.
    _round.after(SLIDE_TIME, [this, level] {
        removeHalves();
        deal(level);
    });
}

void Game::layFloorThings() {
    if (_floorThings) _floorThings->removeFromParent();
    _floorThings = nullptr;
    // A screen that ends above the room's own things along its foot shows bare floor below the rug; the toy
    // chest on its mat lies there in the left corner, clear of the rug, of the screen's edges and of the way
    // the widest case's halves slide down and in.
    if (scaledHeight() >= ROOM_FOOT_THINGS) return;
    // The foot of the screen in this node's own coordinates, to compare with the rug's.
    const double foot = scaledHeight() - y();
    const auto things = make<Image>("floor_things");
    const double below = _rug->boundsIn(*this).bottom();
    // Things 100 units high need 116 between the rug and the foot of the screen; with less, none
    // are laid.
    if (foot - below < things->height() + 2 * FLOOR_THINGS_MARGIN) return;
    things->place({.at = {FLOOR_THINGS_MARGIN + things->width() / 2, std::floor((below + foot) / 2)},
                   .anchor = CENTER,
                   .touchable = false});
    addChild(things);
    _floorThings = things;
}

void Game::deal(int level) {
    _packing = Packing::forLevel(level);
    _answers = Answers(_packing, rng());
    _selected.reset();
    _chosen.reset();
    const Point hinge{stageRect().width / 2, 0};
    const double height = _packing.rows * LeftCase::TILE_SIZE + 2 * LeftCase::FRAME;
    // Three rows make a case 404 units high, so on a screen of 768 its top lies at 182. The shift
    // keeps the result whole.
    const double top = static_cast<double>((scaledHeight() - static_cast<int>(height)) >> 1);
    // The rug under the case, as large as the case it is dealt for.
    const std::string rug = "rug_" + std::to_string(_packing.cols) + "x" + std::to_string(_packing.rows);
    if (_rug) _rug->removeFromParent();
    _rug = add<Image>({.at = {hinge.x, top + height / 2}, .anchor = CENTER, .touchable = false}, rug);
    // Comes after the new rug, whose lower edge it measures.
    layFloorThings();
    // Both halves hang on the same hinge. The right one goes in first, so that the left is drawn
    // over it when it turns.
    _right = add<RightCase>({.at = hinge}, _packing.cols, _packing.rows);
    _left = add<LeftCase>({.at = hinge}, _packing.cols, _packing.rows);
    Pictures& pictures = sharedByActivity<Pictures>();
    for (int item = 0; item < _packing.items; ++item) {
        const auto picture = make<Image>(pictures.deal());
        picture->place({.anchor = CENTER, .touchable = false});
        // The item's number is also its index in `_items`, so the list must be empty when the loop
        // starts.
        picture->listen(TOUCH_ENDED, [this, item] { select(item); });
        _left->addItem(picture, _answers.home(item));
        _items.push_back(picture);
    }
    _left->setTouchable(false);
    _left->listen(TOUCH_ENDED, [this](const Touch& touch) { choose(touch.position); });
    for (Node* half : {static_cast<Node*>(_left.get()), static_cast<Node*>(_right.get())}) {
        // Each half starts just above the top edge and slides down into place.
        half->setY(-height);
        _round.tween(*half, SLIDE_TIME).to(Y, top);
    }
}

void Game::init(int /*level*/) {
    _round.after(REVEAL_TIME, [this] { close(); });
}

void Game::close() {
    _left->flip(CONCEAL_TIME).ease(ease::linear);
    // Counted from the start of the flip: one second to turn over and one more lying shut.
    _round.after(CONCEAL_TIME + 1s, [this] { open(); });
}

void Game::open() {
    for (int item = 0; item < _packing.items; ++item) {
        // Done while the left half still covers the right, so the player does not see the things
        // change places.
        _right->addItem(_items[item], _packing.jumbled(item));
        _items[item]->setTouchable(true);
    }
    _left->setTouchable(true);
    _left->flip(CONCEAL_TIME).ease(ease::linear);
    _open = true;
}

void Game::select(int item) {
    if (!_open) return;
    playSound(SOUND_SELECT);
    // At most one thing glows, so the one selected before loses its filter first.
    if (_selected) _items[*_selected]->setFilter(std::nullopt);
    _selected = item;
    Image& picture = *_items[item];
    picture.setFilter(SELECTION_GLOW);
    picture.bringToFront();
    if (_chosen) place();
}

void Game::choose(Point onStage) {
    if (!_open) return;
    const std::optional<Cell> cell = _left->cellAt(onStage);
    // A touch on the frame or on a filled cell drops the cell chosen before, but the selected
    // thing stays selected.
    if (!cell || _answers.isFilled(*cell)) {
        playSound(SOUND_WRONG);
        _chosen.reset();
        return;
    }
    playSound(SOUND_SELECT);
    _chosen = cell;
    _left->showMarker(*cell);
    if (_selected) place();
}

// Needs both a selected thing and a chosen cell, which the two callers check. A placing is final:
// the thing takes no more touches, and `choose` refuses its cell from then on.
void Game::place() {
    Image& picture = *_items[*_selected];
    picture.setTouchable(false);
    picture.setFilter(std::nullopt);
    _answers.place(*_selected, *_chosen);
    _left->addItem(_items[*_selected], *_chosen);
    _selected.reset();
    _chosen.reset();
    if (!_answers.isComplete()) return;
    // Shut before the verdicts begin, so that no touch can change the answers while they are
    // shown.
    _left->setTouchable(false);
    _open = false;
    judge();
}

void Game::judge() {
    const std::vector<Answers::Answer>& answers = _answers.answers();
    for (std::size_t k = 0; k < answers.size(); ++k) {
        // Each timer keeps its own copy of the answer. With four answers the verdicts come at 0.5,
        // 1.5, 2.5 and 3.5 seconds, and the level's result at 4, half a second after the last of
        // them.
        _round.after(VERDICT_DELAY + VERDICT_STEP * static_cast<double>(k), [this, answer = answers[k]] {
            const bool right = _answers.isRight(answer);
            _left->floor().add<Image>({.at = {(answer.cell.col + 0.5) * LeftCase::TILE_SIZE,
                                              (answer.cell.row + 0.5) * LeftCase::TILE_SIZE},
                                       .anchor = CENTER,
                                       .touchable = false},
                                      right ? "icon_correct" : "icon_wrong");
            reportStep(resultOf(right));
        });
    }
    _round.after(VERDICT_STEP * static_cast<double>(answers.size()),
                 [this] { report(resultOf(_answers.allRight())); });
}

void Game::clearGame() {
    // Cancelled first, because the waiting callbacks use the halves and things that are removed
    // next.
    _round.cancel();
    removeHalves();
}

// May be called when there is no case. The null `_left` it leaves tells the next `prepare` to deal
// without a slide.
void Game::removeHalves() {
    _open = false;
    _items.clear();
    if (_left) _left->removeFromParent();
    if (_right) _right->removeFromParent();
    _left = nullptr;
    _right = nullptr;
}

}  // namespace velko::suitcase
