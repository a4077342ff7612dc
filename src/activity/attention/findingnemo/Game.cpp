/*
 * Shows one school at a time and judges a swipe against the way its target faces. prepare() fades
 * out the old school, and bringFlock() puts in the next and opens play. judge() closes play,
 * reports the step at once and reports the result when the verdict has been shown.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/Feedback.h"
#include "engine/input/Swipe.h"

namespace velko::findingnemo {
namespace {

/// The width of the columns among which a school's place is drawn.
constexpr int TILE_SIZE = 128;
constexpr Color ARROW_COLOR = 0x0080C0;
constexpr Rise VERDICT_RISE{.distance = 100, .ease = ease::cubicOut};

const std::array<Pattern, 7> PATTERNS{{
    {"ooXoo"},
    {"o", "o", "X", "o", "o"},
    {"..o", ".o.", "X..", ".o.", "..o"},
    {"o..", ".o.", "..X", ".o.", "o.."},
    {"..X..", ".o.o.", "o...o"},
    {"o...o", ".o.o.", "..X.."},
    {".o.", "oXo", ".o."},
}};

std::vector<Pattern> shuffledPatterns() {
    constexpr int COPIES = 5;
    std::vector<Pattern> patterns;
    for (int copy = 0; copy < COPIES; ++copy)
        patterns.insert(patterns.end(), PATTERNS.begin(), PATTERNS.end());
    // The copies are shuffled together, 35 patterns in all, so the same one can come twice
    // running.
    return rng().shuffled(patterns);
}

/// On the middle line, in a column drawn by chance, but never partly off the screen.
Point placeFor(const Flock& flock) {
    const double stageWidth = stageRect().width;
    const double x = (rng().below(static_cast<int>(stageWidth / TILE_SIZE)) + 0.5) * TILE_SIZE;
    const double margin = std::floor(flock.width() / 2);
    // On a stage 1024 wide, column 0 gives x = 64; a school 500 wide has a margin of 250 and is
    // moved to 250. The school must not be wider than the stage, since std::clamp needs its bounds
    // in order.
    return {std::clamp(x, margin, stageWidth - margin), scaledHeight() / 2};
}

}  // namespace

void Game::build() {
    _patternList = Ring{shuffledPatterns()};
    addTouchCatcher(*this);
    _school = add<Node>({.touchable = false});
    _arrow = add<SwipeArrow>({.tint = ARROW_COLOR});
    _signs = add<Node>();
    _signs->setFilter(Filter::dropShadow());
    onSwipe(*this, [this](const Swipe& swipe) { judge(swipe.direction); });
}

void Game::prepare(int /*level*/) {
    if (!_flock) return bringFlock();
    setPlaying(false);
    _fading = true;
    tween(*_flock, 0.5s).to(ALPHA, 0).then([this] { bringFlock(); });
}

void Game::init(int /*level*/) {
    // Keeps play closed while the old school fades, so that no swipe is judged against it;
    // bringFlock() opens play afterwards.
    if (_fading) setPlaying(false);
}

void Game::bringFlock() {
    _fading = false;
    _school->removeChildren();
    _flock = _school->add<Flock>(_patternList.next(), _species.next());
    _flock->setPosition(placeFor(*_flock));
    tween(*_flock, 1s).from(ALPHA, 0);
    setPlaying(true);
}

void Game::judge(Direction swipe) {
    if (!isPlaying()) return;
    // Closed before the verdict shows, so that a second swipe cannot be judged for the same
    // school.
    setPlaying(false);
    const Result result = resultOf(swipe == _flock->direction());
    playSound(result == SUCCESS ? SOUND_SUCCESS : SOUND_WRONG);
    reportStep(result);
    _arrow->setPosition(_flock->position());
    _arrow->show(swipe);
    after(showVerdict(*_signs, _flock->position(), result, VERDICT_RISE), [this, result] { report(result); });
}

}  // namespace velko::findingnemo
