/*
 * Runs a timer that makes the lanes lay in a shuffled order; an egg at the end of its ramp moves
 * to the air layer and into the list of falling eggs. A step on each frame drops these, then
 * settles each one as caught, broken or still falling. The lane where the fox stands decides which
 * eggs he catches. The list refers to nodes in the air layer, so both are cleared together.
 */
#include "Game.h"

#include "app/view/base/Feedback.h"
#include "engine/input/Touch.h"

namespace velko::lastegg {
namespace {

constexpr int GRAVITY = 16;  // units a frame
constexpr int GROUND_OFFSET = 32;
/// How far an egg may have dropped and still be caught.
constexpr int THRESHOLD = 32;
constexpr Seconds INITIAL_TIMER = 2000ms;
constexpr Seconds TIMER_DECREMENT = 150ms;
constexpr int LANE_ROUNDS = 10;
constexpr Rise SPLAT{.distance = 0, .duration = 1s, .ease = ease::quintIn};

/// Each round visits every coop once.
std::vector<int> makeLaneOrder() {
    std::vector<int> order;
    for (int round = 0; round < LANE_ROUNDS; ++round) {
        std::ranges::copy(rng().shuffledIndices(CoopLane::NUM_LANES), std::back_inserter(order));
    }
    return order;
}

}  // namespace

void Game::build() {
    _fox = add<HungryFox>(scaledHeight() - GROUND_OFFSET);
    for (int index = 0; index < CoopLane::NUM_LANES; ++index) {
        CoopLane& lane = *_lanes.emplace_back(add<CoopLane>(index));
        listen(lane, TOUCH_ENDED, [this, &lane] { moveFox(lane); });
        listen(lane, EGG_FALL_START, [this, &lane](const Ptr<Node>& egg) {
            egg->reparent(*_air);
            _fallingEggs.push_back({egg, &lane});
        });
    }
    _air = add<Node>({.touchable = false});
    // Gives the fox a lane at once: until then the pointer that foxLane() dereferences is null.
    moveFox(*_lanes.front());
    eachFrame([this] { dropEggs(); });
}

void Game::init(int level) {
    _candidates = Ring{makeLaneOrder()};
    _launchTimer.cancel();
    // The interval shrinks evenly: 2000 ms at level 1, 1850 at level 2, 650 at level 10. Ticks
    // outside play take no lane from the ring.
    _launchTimer = every(INITIAL_TIMER - TIMER_DECREMENT * (level - 1), [this] {
        if (isPlaying()) _lanes.at(_candidates.next())->layEgg();
    });
}

void Game::clearGame() {
    for (const auto& lane : _lanes) lane->removeEggs();
    _fox->removeEggs();
    _air->removeChildren();
    _fallingEggs.clear();
}

void Game::moveFox(const CoopLane& lane) {
    _foxLane = &lane;
    _fox->standAt(lane);
}

void Game::dropEggs() {
    if (!isPlaying()) return;
    for (FallingEgg& egg : _fallingEggs) {
        egg.image->moveBy({0, GRAVITY});
        egg.dropped += GRAVITY;
    }
    std::erase_if(_fallingEggs, [this](const FallingEgg& egg) { return breakOrCatch(egg); });
}

bool Game::breakOrCatch(const FallingEgg& egg) {
    const Point at = egg.image->position();
    const double groundY = scaledHeight() - GROUND_OFFSET;
    if (at.y >= groundY) {
        egg.image->dispose();
        riseAndVanish(*_air->add<Image>({.at = {at.x, groundY}, .anchor = CENTER}, "egg_broken"), SPLAT);
        reportStep(FAIL);
        return true;
    }
    // At 16 units a frame, an egg passes this test at 16 and 32 and fails at 48, so the fox has
    // two frames to be there.
    if (egg.lane != _foxLane || egg.dropped > THRESHOLD) return false;
    _fox->catchEgg(*egg.image);
    reportStep(SUCCESS);
    return true;
}

}  // namespace velko::lastegg
