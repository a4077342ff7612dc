/*
 * Runs a round of balloons from `play` to the `FINISH` event: they go up one after another, each
 * flower popped free scores, and after a fixed time the rest are taken back. Balloons move between
 * `_pool` and `_inFlight` and serve again in the next round. A filled pool starts a round with at
 * least as many as are released, and returned ones join its back, so none is released twice in a
 * round.
 */
#include "app/view/menu/Ending.h"

#include <algorithm>

#include "app/view/menu/Balloon.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

constexpr int MAX_BALLOONS = 20;
constexpr int MAX_STARS = 10;
constexpr int BALLOON_SCORE = 1;
constexpr int NUM_COLUMNS = 10;
constexpr double TILE_SIZE = 128;
constexpr double VEIL_OPACITY = 0.5;

constexpr Seconds START_DELAY = 1s;
constexpr Seconds RELEASE_TIME = 5 * FRAME_TIME;
constexpr Seconds FINISH_TIME = 10s;
constexpr Seconds FLOWER_FLIGHT_TIME = 2s;
constexpr double FLOWER_END_SCALE = 0.1;

}  // namespace

void Ending::build() {
    add<Quad>({.alpha = VEIL_OPACITY}, stageRect().size(), BLACK);
    fillPool();
    _flowers = Ring(textures("flower_"));
    _popSound = assets().sound("balloon_pop");
    _flowerSound = assets().sound("glisten");
}

void Ending::fillPool() {
    const std::vector<Texture> pictures = textures("balloon_");
    // Each pass adds one balloon for every picture, so eight pictures give 24 balloons. Without
    // pictures the loop would never end, hence the first test.
    while (!pictures.empty() && _pool.size() < MAX_BALLOONS) {
        for (const Texture& picture : pictures) {
            Balloon& balloon = *_pool.emplace_back(make<Balloon>(picture));
            listen(balloon, TOUCH_ENDED, [this, &balloon] { pop(balloon); });
        }
    }
}

void Ending::play() {
    _score = 0;
    hideFlowers();
    for (int number = 0; number < MAX_BALLOONS; ++number) {
        after(START_DELAY + (number + 1) * RELEASE_TIME, [this, number] { release(number); });
    }
    after(START_DELAY + FINISH_TIME, [this] { finish(); });
}

void Ending::hideFlowers() {
    for (std::size_t i = 0; i < _pool.size(); ++i) _pool[i]->hasStar = i < MAX_STARS;
    rng().shuffle(_pool);
}

void Ending::release(int number) {
    if (_pool.empty()) return;
    const Ptr<Balloon>& balloon = _inFlight.emplace_back(_pool.front());
    _pool.pop_front();
    // Ten columns of 128: number 0 starts at x = 64, number 9 at 1216, and number 10 at 64 again.
    balloon->release((number % NUM_COLUMNS + 0.5) * TILE_SIZE);
    addChild(balloon);
}

void Ending::pop(Balloon& balloon) {
    audio().play(*this, _popSound);
    if (balloon.hasStar) {
        audio().play(*this, _flowerSound);
        _score += BALLOON_SCORE;
        flyFlower(balloon.position());
    }
    takeBack(balloon);
}

void Ending::flyFlower(Point from) {
    // The score is already counted; without flower pictures only the flight is left out.
    if (_flowers.size() == 0) return;
    Node& flower = *add<Image>({.at = from, .anchor = CENTER, .touchable = false}, _flowers.next());
    tween(flower, FLOWER_FLIGHT_TIME)
        .moveTo({})
        .scaleTo(FLOWER_END_SCALE)
        .to(ROTATION, 2 * PI)
        .ease(ease::quintOut)
        .then([&flower] { flower.removeFromParent(); });
}

void Ending::takeBack(Balloon& balloon) {
    // The balloon must be in flight, or `held` would point at nothing. It joins the pool before it
    // leaves `_inFlight`, so it has an owner throughout.
    const auto held = std::ranges::find(_inFlight, &balloon, [](const auto& each) { return each.get(); });
    _pool.push_back(*held);
    _inFlight.erase(held);
    balloon.removeFromParent();
}

void Ending::finish() {
    while (!_inFlight.empty()) takeBack(*_inFlight.back());
    emit(FINISH, _score);
}

}  // namespace velko
