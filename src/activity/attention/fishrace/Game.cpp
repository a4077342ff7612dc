/*
 * Connects touches and frames to a Race and hands its state to the PlayGround to be drawn. Each
 * frame moves the race first and the picture second, then asks for an outcome. One playing flag
 * gates taps and frames alike, so nothing counts while the fish swim in or the medals fall.
 */
#include "Game.h"

#include "engine/input/Touch.h"

namespace velko::fishrace {
namespace {

constexpr Seconds START_DELAY = 2 * MOVE_TIME;
constexpr Seconds MEDAL_PAUSE = 2s;

}  // namespace

void Game::build() {
    _playGround = add<PlayGround>();
    listen(TOUCH_ENDED, [this] { onTap(); });
    eachFrame([this] { update(); });
}

void Game::prepare(int /*level*/) {
    setPlaying(false);
    _playGround->clearGame();
}

void Game::init(int level) {
    // Until the start signal.
    setPlaying(false);
    // Must precede the reading of the lengths, since it gives the opponents this level's pictures.
    _playGround->init(level);
    Race::Field field;
    for (const Lane lane : {UPPER, HERO, LOWER}) field[lane].length = _playGround->fishLength(lane);
    for (const Lane lane : OPPONENTS) field[lane].speed = Race::startingSpeed(level);
    _race = Race(field);
    after(START_DELAY, [this] { setPlaying(true); });
}

void Game::onTap() {
    if (!isPlaying()) return;
    _race.tap();
    playSound(SOUND_SELECT);
}

void Game::update() {
    if (!isPlaying()) return;
    _race.update();
    _playGround->update(_race);
    if (const auto outcome = _race.outcome()) finish(*outcome);
}

void Game::finish(const Outcome& outcome) {
    // Keeps the next frame from finishing the same race again.
    setPlaying(false);
    const bool won = outcome.won();
    if (won) emit(UPDATE_SCORE, {.score = outcome.bonus});
    _playGround->dropMedals(outcome);
    playSound(won ? SOUND_SUCCESS : SOUND_FAIL);
    after(MEDAL_PAUSE, [this, won] { report(resultOf(won)); });
}

}  // namespace velko::fishrace
