/*
 * Runs the flight on a frame loop: a hold raises the saucer, and letting go starts a forward move
 * in which the ground and pillars scroll past while the saucer keeps its place. The move ends in a
 * crash or in a pass, after which a landing tween brings the saucer down and hands control back.
 * The playing flag and _moveCount together decide whether touches count. prepare has to run before
 * init, because it makes the course from which init deals the pillars.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::growvelko {
namespace {

constexpr int NUM_LEVEL_COMPLETE = 10;
constexpr int NUM_PILLARS = 4;
constexpr int PILLAR_DISTANCE = 512;
constexpr int SPACESHIP_MAX_MOVEMENT = 32;  // frames
// 512 / 32 = 16 units a frame, so a full move shifts the row by exactly one pillar distance. Keep
// the distance a multiple of the frames, or the integer division drops the remainder and the row
// drifts.
constexpr int SPACESHIP_X_VELOCITY = PILLAR_DISTANCE / SPACESHIP_MAX_MOVEMENT;
constexpr int SPACESHIP_X = 384;
constexpr int SPACESHIP_Y = 40;  // at rest, above the bottom of the screen
constexpr Seconds ANIM_TIME = 0.5s;
constexpr Corners CRASH_VEIL = Corners::vertical({BLACK, 0.9}, {BLACK, 0.5});

double restingY() {
    return scaledHeight() - SPACESHIP_Y;
}

}  // namespace

void Game::build() {
    const Rect stage = stageRect();
    addTouchCatcher(*this);
    const auto scene = add<Node>({.touchable = false});
    _ground = scene->add<Image>({.at = stage.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "ground");
    // Twice the stage's width, so that the ground still covers the screen when it has scrolled
    // almost a whole width to the left.
    _ground->tile({2 * stage.width, _ground->height()});
    _lowerPillars = scene->add<Node>();
    _spaceship = scene->add<Spaceship>({.alpha = 0});
    _upperPillars = scene->add<Node>();
    _veil = scene->add<Quad>({.at = {0, -stage.height}, .visible = false}, stage.size(), CRASH_VEIL);

    listen(TOUCH_BEGAN, [this] { onPress(); });
    listen(TOUCH_ENDED, [this] { onRelease(); });
    eachFrame([this] { update(); });
}

void Game::prepare(int level) {
    stop();
    _isFlying = false;
    // A crash leaves frames on the count, and isReady would refuse touches until it is zero.
    _moveCount = 0;
    startLevel(level);
}

// Pairs already standing keep the opening stored with them, so a new level's openings come in from
// the right, while its climbing speed holds at once.
void Game::startLevel(int level) {
    _level = level;
    _levelCount = 0;
    _course.emplace(level, scaledHeight(), rng());
}

// The saucer takes touches once it has landed.
void Game::init(int /*level*/) {
    setPlaying(false);
    _upperPillars->removeChildren();
    _lowerPillars->removeChildren();
    _pairs.clear();
    _centerIndex = 0;
    for (int pair = 0; pair < NUM_PILLARS; ++pair) addPair(stageCenter().x + pair * PILLAR_DISTANCE);

    tween(*_veil, ANIM_TIME).to(Y, -scaledHeight()).then([this] { _veil->setVisible(false); });
    _spaceship->move();
    _spaceship->place({.at = {SPACESHIP_X, 0}, .alpha = 0});
    _landing = tween(*_spaceship, ANIM_TIME).to(Y, restingY()).to(ALPHA, 1).ease(ease::cubicOut).then([this] {
        setPlaying(true);
    });
}

void Game::stop() {
    BaseGame::stop();
    // The landing's last step turns play back on, so it must not outlive a stop.
    _landing.cancel();
}

void Game::addPair(double x) {
    const Opening opening = _course->nextOpening();
    const int difficulty = _course->difficulty();
    _pairs.push_back({
        opening,
        _upperPillars->add<Pillar>({.at = {x, 0}}, opening.top, difficulty, Pillar::Side::upper),
        _lowerPillars->add<Pillar>({.at = {x, opening.bottom}}, scaledHeight() - opening.bottom, difficulty,
                                   Pillar::Side::lower),
    });
}

void Game::onPress() {
    if (!isReady()) return;
    _isFlying = true;
    _spaceship->lift();
}

void Game::onRelease() {
    if (!isReady()) return;
    _isFlying = false;
    _moveCount = SPACESHIP_MAX_MOVEMENT;
    _spaceship->move();
}

void Game::update() {
    if (!isPlaying()) return;
    // The position is that of the underside, so the climb ends when the saucer nears the top of
    // the screen.
    if (_isFlying && _spaceship->y() > _spaceship->height()) _spaceship->moveBy({0, -_course->velocity()});
    if (_moveCount == 0) return;

    scroll();
    if (touchesPillar()) return crash();
    // Counted down after the collision check, so that the last frame of the move is checked too.
    if (--_moveCount == 0) endPass();
}

void Game::scroll() {
    _ground->setX(std::fmod(_ground->x() - SPACESHIP_X_VELOCITY, stageRect().width));
    for (const Pair& pair : _pairs) {
        for (const auto& pillar : {pair.upper, pair.lower}) pillar->moveBy({-SPACESHIP_X_VELOCITY, 0});
    }

    const Pair& first = _pairs.front();
    // Pillars are placed by their middle, so at -96 the pair has wholly left the screen.
    if (first.upper->x() >= -Pillar::TEXTURE_WIDTH) return;
    for (const auto& pillar : {first.upper, first.lower}) pillar->dispose();
    _pairs.pop_front();
    // The index counts from the front of the row, so it drops by one with the pair removed and
    // still points to the same pair.
    --_centerIndex;
    addPair(_pairs.back().upper->x() + PILLAR_DISTANCE);
}

bool Game::touchesPillar() const {
    const Pair& pair = _pairs.at(_centerIndex);
    const Rect hull = _spaceship->hull();
    // They overlap sideways when their middles are closer than half their joint width: for a hull
    // 104 wide, closer than (96 + 104) / 2 = 100.
    const bool alongside =
        std::abs(pair.upper->x() - hull.center().x) < (Pillar::TEXTURE_WIDTH + hull.width) / 2;
    return alongside && (hull.y < pair.opening.top || hull.bottom() > pair.opening.bottom);
}

void Game::crash() {
    stop();
    playSound(SOUND_HIT);
    Clip& explosion =
        *add<Clip>({.at = _spaceship->hull().at(CENTER_RIGHT), .anchor = CENTER, .touchable = false},
                   "explosion_", Playback{.loop = false});
    explosion.listen(CLIP_ENDED, [&explosion] { explosion.dispose(); });
    tween(*_spaceship, ANIM_TIME).to(ALPHA, 0);
    _veil->setVisible(true);
    tween(*_veil, ANIM_TIME).to(Y, 0);
    report(FAIL);
}

void Game::endPass() {
    setPlaying(false);
    ++_levelCount;
    // Play is off until the landing ends, and only then does continueGame move on to the next
    // pair.
    _landing =
        tween(*_spaceship, ANIM_TIME).to(Y, restingY()).ease(ease::cubicIn).then([this] { continueGame(); });
    reportStep(SUCCESS);
}

void Game::continueGame() {
    ++_centerIndex;
    setPlaying(true);
    if (_levelCount < NUM_LEVEL_COMPLETE) return;
    startLevel(_level + 1);
    report(SUCCESS);
}

}  // namespace velko::growvelko
