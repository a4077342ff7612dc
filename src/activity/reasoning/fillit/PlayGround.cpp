/*
 * Plays a board by tweens that call one another. A tapped cannon locks the board, and its balloons
 * fly one at a time, cell by cell, until each meets a piglet or leaves the grid; after the last
 * catch the board unlocks or reports its result. The bits of _state decide what is hit and the
 * pieces show it, so both have to change together. The tweens run in _volley, which lets clear()
 * stop a volley at any point.
 */
#include "PlayGround.h"

#include <numbers>

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::fillit {
namespace {

constexpr Point PIGLET_OFFSET{53, 77};
constexpr double CARRY_RISE = 192;
constexpr Seconds CARRY_TIME = 0.5s;

}  // namespace

void PlayGround::build() {
    _frame = add<Quad>({.alpha = 0}, Size{TILE_SIZE, TILE_SIZE});
    _trapLayer = add<Node>({.touchable = false});
    _pigletLayer = add<Node>({.touchable = false});
    _cannonLayer = add<Node>();
    _carried = add<Node>({.touchable = false});
    setTouchable(false);
}

template <class Piece>
Ptr<Piece> PlayGround::fromPool(std::deque<Ptr<Piece>>& pool, Node& layer) {
    Ptr<Piece> piece;
    if (pool.empty()) {
        piece = make<Piece>();
    } else {
        piece = pool.front();
        pool.pop_front();
    }
    layer.addChild(piece);
    return piece;
}

void PlayGround::init(const Level& level) {
    clear();
    _volleys = Volleys(level);
    _state = _volleys.start();
    _frame->setSize(Size{level.cols, level.rows} * TILE_SIZE);

    for (const Cell cell : level.traps) {
        Ptr<Clip> trap;
        if (_trapPool.empty()) {
            trap = make<Clip>("trap_", Playback{.fps = TRAP_FPS});
        } else {
            trap = _trapPool.front();
            _trapPool.pop_front();
        }
        _trapLayer->addChild(trap);
        trap->setPosition(cornerOf(cell));
        trap->play();
        _traps.push_back(trap);

        const Ptr<Piglet> piglet = fromPool(_pigPool, *_pigletLayer);
        piglet->init(cell);
        piglet->setPosition(cornerOf(cell) + PIGLET_OFFSET);
        // Piglets are stored in the order of the traps, so a trap's index finds both its piglet
        // here and its bit in _state.
        _piglets.push_back(piglet);
    }
    for (std::size_t index = 0; index < level.cannons.size(); ++index) {
        const CannonSpot& spot = level.cannons[index];
        if (_cannonPool.empty()) {
            const auto made = make<Cannon>();
            // The listener is added once, when the cannon is made, and stays with it through the
            // pool; adding it on each reuse would answer one tap several times.
            listen(*made, TOUCH_ENDED, [this, &cannon = *made] { onTouchCannon(cannon); });
            _cannonPool.push_back(made);
        }
        const Ptr<Cannon> cannon = fromPool(_cannonPool, *_cannonLayer);
        cannon->init(static_cast<Colour>(index % NO_BALLOONS), spot.aim, spot.balloons);
        cannon->setCell(spot.cell);
        cannon->place({.at = centerOf(spot.cell), .alpha = 1, .visible = true});
        _cannons.push_back(cannon);
    }
}

void PlayGround::clear() {
    setTouchable(false);
    // Cancelled before the pieces are pooled, so that no later step can move a piece that has been
    // put away.
    _volley.cancel();
    _currCannon = nullptr;
    if (_cannonBall) _cannonBall->removeFromParent();
    _cannonBall.reset();
    for (const Ptr<Clip>& trap : _traps) {
        trap->removeFromParent();
        _trapPool.push_back(trap);
    }
    for (const Ptr<Piglet>& piglet : _piglets) {
        // An empty slot is a piglet that carryAway() has already pooled; the others may have been
        // stopped in mid-fade and need their alpha back.
        if (!piglet) continue;
        piglet->removeFromParent();
        piglet->setAlpha(1);
        _pigPool.push_back(piglet);
    }
    for (const Ptr<Cannon>& cannon : _cannons) {
        cannon->removeFromParent();
        _cannonPool.push_back(cannon);
    }
    _traps.clear();
    _piglets.clear();
    _cannons.clear();
}

void PlayGround::onTouchCannon(Cannon& cannon) {
    if (cannon.balloons() == 0) return;
    setTouchable(false);
    _currCannon = &cannon;
    const auto index =
        std::ranges::find_if(_cannons, [&cannon](const Ptr<Cannon>& each) { return each.get() == &cannon; });
    // _cannons follows the level's order, so the position is also the bit: the third cannon sets 1
    // << 2, which is 4.
    _state.fired |= static_cast<std::uint16_t>(1u << (index - _cannons.begin()));
    shoot();
}

void PlayGround::shoot() {
    playSound(SOUND_SELECT);
    emit(FREEZE_BUTTON, false);
    const Colour colour = _currCannon->colour();
    _cannonBall = _cannonLayer->add<Image>({.at = _currCannon->position(), .anchor = CENTER},
                                           textures("balloon_").at(static_cast<int>(colour)));
    flightStep(_currCannon->cell());
}

void PlayGround::flightStep(Cell cell) {
    const Cell next = ahead(cell, _currCannon->aim());
    // Linear easing keeps the speed even across the joined one-cell tweens. The cell is judged on
    // arrival, so a lost balloon flies one cell past the edge: from column 1 aiming left, it
    // reaches column -1 after two steps, or 0.5 seconds.
    _volley.tween(*_cannonBall, MOVE_TIME)
        .moveTo(centerOf(next))
        .by(ROTATION, 2 * std::numbers::pi)
        .ease(ease::linear)
        .then([this, next] {
            if (!_volleys.isOnBoard(next)) {
                clear();
                bubble(LEVEL_COMPLETE, {FAIL});
                emit(FREEZE_BUTTON, true);
                return;
            }
            const auto& traps = _volleys.level().traps;
            const int trap = static_cast<int>(std::ranges::find(traps, next) - traps.begin());
            // No trap here, or one already emptied, lets the balloon fly on. The first test must
            // stay first, as it keeps the shift within the mask.
            if (trap == std::ssize(traps) || (_state.piglets >> trap & 1) == 0) return flightStep(next);
            _state.piglets &= ~(1u << trap);
            carryAway(*_piglets[trap]);
        });
}

void PlayGround::carryAway(Piglet& piglet) {
    _currCannon->setBalloons(_currCannon->balloons() - 1);
    _cannonBall->removeFromParent();
    _cannonBall.reset();
    piglet.fly(_currCannon->colour());
    playSound(SOUND_CORRECT);
    piglet.reparent(*_carried);
    _volley.tween(piglet, CARRY_TIME).by(Y, -CARRY_RISE).to(ALPHA, 0).then([this, &piglet] {
        piglet.removeFromParent();
        piglet.setAlpha(1);
        for (Ptr<Piglet>& held : _piglets) {
            if (held.get() != &piglet) continue;
            _pigPool.push_back(held);
            // Only the slot is emptied; erasing it would shift the later piglets away from their
            // trap indices.
            held.reset();
        }
        afterCarry();
    });
}

void PlayGround::afterCarry() {
    // The whole load is fired even when no piglet is left: with three balloons and two piglets,
    // the third flies off and the level fails. Success is tested before the lack of balloons,
    // since the last balloon may take the last piglet.
    if (_currCannon->balloons() > 0) return shoot();
    _currCannon = nullptr;
    if (_state.piglets == 0) return end(SUCCESS);
    if (std::ranges::none_of(_cannons, [](const Ptr<Cannon>& cannon) { return cannon->balloons() > 0; }))
        return end(FAIL);
    setTouchable(true);
    emit(FREEZE_BUTTON, true);
}

void PlayGround::end(Result result) {
    clear();
    bubble(LEVEL_COMPLETE, {result});
}

}  // namespace velko::fillit
