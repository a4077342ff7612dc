/*
 * Ties the river to the rules of the game: each frame of play moves the playground, whose events
 * come back as tiles to count or a crash to fail on.
 */
#include "Game.h"

#include "engine/input/Touch.h"

namespace velko::speedyboats {
namespace {

// In units a frame.
constexpr int INITIAL_SPEED = 10;
constexpr int SPEED_INCREMENT = 1;

constexpr int TILES_PER_LEVEL = 50;
constexpr Seconds CRASH_TIME = 1s;

}  // namespace

void Game::build() {
    _playGround = add<PlayGround>();
    listen(*_playGround, TILE_CHANGED, [this](int tile) { onTileChanged(tile); });
    listen(*_playGround, COLLISION_HAPPEN, [this] { onCollision(); });
    listen(TOUCH_ENDED, [this] {
        if (_playGround->hero().changeLane()) playSound(SOUND_SELECT);
    });
    eachFrame([this] {
        if (isPlaying()) _playGround->update();
    });
}

void Game::prepare(int level) {
    stop();
    _level = level;
    // Level 1 runs at 10 units a frame, level 3 at 12.
    _playGround->init(makePlaceMap(), INITIAL_SPEED + (level - 1) * SPEED_INCREMENT);
}

void Game::onTileChanged(int tile) {
    // Tiles count on through the levels, so level 2 ends at tile 100.
    tile >= _level* TILES_PER_LEVEL ? report(SUCCESS) : reportStep(SUCCESS);
}

void Game::onCollision() {
    playSound(SOUND_WRONG);
    stop();
    after(CRASH_TIME, [this] { report(FAIL); });
}

}  // namespace velko::speedyboats
