/*
 * Plays a stacking game one layer a level: init sets a layer in motion, onEnterFrame slides it
 * between the stage's sides, and a touch reaches dropCake, which lets a miss fall away and reports
 * FAIL, or lands the layer and hands over to putCake. That cuts it to the overlap, scores it,
 * sinks a stack that has grown high and reports SUCCESS. Y grows downwards, and _sliding is set
 * only while there is a _currCake, so code that has checked the flag may use the pointer.
 */
#include "Game.h"

#include <cmath>
#include <numbers>

#include "app/controller/SoundManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::veviradezar {
namespace {

constexpr Seconds FALL_TIME = 0.5s;
// Longer than FALL_TIME, so the sinking is over before low layers are removed and the next layer
// takes its height from bottom().
constexpr Seconds SETTLE_TIME = 0.75s;
constexpr double HIGH_WATER = 4 * Game::CAKE_HEIGHT;
constexpr double STAGE_WIDTH = 1280;

}  // namespace

void Cake::build() {
    const auto picture = add<Image>(_texture);
    picture->tile({_width, picture->texture().size().height});
    setPivot({_width / 2, picture->height()});
    setTouchable(false);
}

// Keeping 472 and cutting 40 gives 10 * 472 / 512 = 9.2, so 9 points; with any cut at all the
// floor stays below 10.
int Game::pointsFor(double kept, double cut) {
    return cut <= 0 ? 10 : static_cast<int>(std::floor(10 * kept / (kept + cut)));
}

void Game::build() {
    _cakeTextures = assets().textureNames("cake_");
    // The layers take no touches, and this clear quad spans the stage, so it does not matter where
    // the player touches.
    add<Quad>({.alpha = 0}, Size{STAGE_WIDTH, static_cast<double>(scaledHeight())});
    _items = add<Node>({.touchable = false});
    listen(*this, TOUCH_ENDED, [this] { dropCake(); });
    eachFrame([this] { onEnterFrame(); });
}

void Game::prepare(int level) {
    _velocity = MIN_VELOCITY;
    if (level != 1) return;
    _items->removeChildren();
    _cakes.clear();
    _currCake = nullptr;
    _sliding = false;
    // The old dish went with the other children, and bottom() needs one until a layer has landed.
    _dish =
        _items->add<Cake>({.at = {STAGE_WIDTH / 2, static_cast<double>(scaledHeight())}}, "dish", CAKE_WIDTH);
}

void Game::init(int level) {
    _noCake = level;
    if (level == 1) playSound(SOUND_SHUFFLE);
    const int count = static_cast<int>(_cakeTextures.size());
    const std::string& texture = _cakeTextures[_noCake % count];
    // As wide as the layer below, which putCake relies on: an overhang is then on one side only.
    const double width = _cakes.empty() ? CAKE_WIDTH : _cakes.back()->cakeWidth();
    _currCake =
        _items->add<Cake>({.at = {STAGE_WIDTH / 2, bottom().y() - CAKE_HEIGHT - CAKE_GAP}}, texture, width);
    _sliding = true;
    setTouchable(true);
}

void Game::onEnterFrame() {
    if (!isPlaying() || !_sliding) return;
    // A layer 512 wide has its middle kept between 256 and 1024; a step from 1015 to 1030 is set
    // back to 1024 and the direction turns.
    const int half = static_cast<int>(_currCake->cakeWidth()) >> 1;
    int x = static_cast<int>(_currCake->x()) + _velocity;
    if (x < half) {
        x = half;
        _velocity = -_velocity;
    } else if (x > STAGE_WIDTH - half) {
        x = static_cast<int>(STAGE_WIDTH) - half;
        _velocity = -_velocity;
    }
    _currCake->setX(x);
}

void Game::fallAway(Cake& piece, double direction, Action then) {
    Tween& fall =
        tween(piece, FALL_TIME).to(Y, scaledHeight()).to(ROTATION, direction * std::numbers::pi).to(ALPHA, 0);
    if (then) fall.then(std::move(then));
}

void Game::dropCake() {
    if (!_sliding || !isPlaying()) return;
    // Cleared before anything else, so the layer stops at once and a second touch during the fall
    // does nothing.
    _sliding = false;
    const Cake& below = bottom();
    // Strictly less: two layers of 512 whose middles are 512 apart only touch edges, which is a
    // miss, so a landing keeps some width.
    const bool lands = std::abs(_currCake->x() - below.x()) <
                       (static_cast<int>(_currCake->cakeWidth() + below.cakeWidth()) >> 1);
    if (!lands) {
        playSound(SOUND_WRONG);
        fallAway(*_currCake, 1, [this] { report(FAIL); });
        _currCake = nullptr;
        return;
    }
    playSound(SOUND_CORRECT);
    tween(*_currCake, FALL_TIME).to(Y, below.y() - CAKE_HEIGHT).ease(ease::cubicOut).then([this] {
        putCake();
    });
}

void Game::putCake() {
    const Cake& below = bottom();
    // With the layer below at 640 and this one at 600, both 512 wide, the edges are 384 to 896 and
    // 344 to 856: 384 to 856 is kept, 472 wide around 620, and 344 to 384 is cut, falling to the
    // left.
    const double l1 = std::trunc(_currCake->x() - _currCake->cakeWidth() / 2);
    const double r1 = std::trunc(_currCake->x() + _currCake->cakeWidth() / 2);
    const double l2 = std::trunc(below.x() - below.cakeWidth() / 2);
    const double r2 = std::trunc(below.x() + below.cakeWidth() / 2);
    double keptLeft = l2, keptRight = r2, cutLeft = 0, cutRight = 0, direction = 0;
    if (_currCake->x() < below.x()) {
        keptLeft = l2, keptRight = r1, cutLeft = l1, cutRight = l2, direction = -1;
    } else if (_currCake->x() > below.x()) {
        keptLeft = l1, keptRight = r2, cutLeft = r2, cutRight = r1, direction = 1;
    }
    const double y = below.y() - CAKE_HEIGHT;
    // A copy, because texture() refers to a member of the cake disposed of next.
    const std::string texture = _currCake->texture();
    _currCake->dispose();
    const double kept = keptRight - keptLeft;
    const auto layer = _items->add<Cake>(
        {.at = {static_cast<double>((static_cast<int>(keptLeft) + static_cast<int>(keptRight)) >> 1), y}},
        texture, kept);
    _cakes.push_back(layer);
    const double cut = cutRight - cutLeft;
    if (cut > 0) {
        const auto piece = _items->add<Cake>({.at = {(cutLeft + cutRight) / 2, y}}, texture, cut);
        Cake& falling = *piece;
        fallAway(falling, direction, [&falling] { falling.dispose(); });
    }
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = pointsFor(kept, cut)});
    _currCake = nullptr;
    // A foot still 256 or more from the top leaves room for the next layer, so nothing sinks and
    // there is nothing to wait for.
    if (layer->y() >= HIGH_WATER) return report(SUCCESS);
    // The stack sinks a layer to make room above it.
    for (const Ptr<Cake>& cake : _cakes) tween(*cake, FALL_TIME).by(Y, CAKE_HEIGHT);
    // Two sinkings take the dish 128 below the stage, where it stays.
    if (_dish->y() < scaledHeight() + 2 * CAKE_HEIGHT) tween(*_dish, FALL_TIME).by(Y, CAKE_HEIGHT);
    after(SETTLE_TIME, [this] {
        std::erase_if(_cakes, [](const Ptr<Cake>& cake) {
            if (cake->y() <= scaledHeight() + 2 * CAKE_HEIGHT) return false;
            cake->dispose();
            return true;
        });
        report(SUCCESS);
    });
}

}  // namespace velko::veviradezar
