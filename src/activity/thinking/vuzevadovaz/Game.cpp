/*
 * Runs the balancing game by keeping two records in step: Beam decides the rules, and Balance
 * shows the pictures. A touch names a column, Beam gives the landing cell, and the ball is entered
 * there before its picture falls. When the picture lands, lines are cleared and the balls settled
 * in repeated passes until no line is left; then the beam tilts, and either the play is lost or
 * the next ball comes. Touches on the beam stay off from the drop until that next ball.
 */
#include "Game.h"

#include <cmath>

#include "app/controller/SoundManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"

namespace velko::vuzevadovaz {
namespace {

constexpr double BAR_HEIGHT = 400;
/// The fulcrum's foot stands this far above the bottom edge, so that it shows whole.
constexpr double GROUND_MARGIN = 8;
// The time per row when balls settle; a fresh drop takes twice this from any height.
constexpr Seconds FALL_TIME = 0.1s;
constexpr Seconds FADE_TIME = 0.1s;
constexpr Seconds SETTLE_AFTER = 0.2s;
// Counted from the clearing, like the settling. The longest fall, four rows, ends at 0.2 + 0.4 =
// 0.6 seconds, so the next pass finds the pictures at rest.
constexpr Seconds NEXT_PASS_AFTER = 0.8s;
constexpr Seconds FIRST_TOUCH_AFTER = 1s;

}  // namespace

Point Balance::centreOf(Cell cell) {
    // 56 is the first upright's 16 plus half a tile, so column 1 is centred at 152. Rows have no
    // frame between them: five of 80 fill the bar's 400.
    return {56 + (TILE_SIZE + FRAME_THICKNESS) * cell.col, TILE_SIZE / 2 + TILE_SIZE * cell.row};
}

void Balance::build() {
    for (int k = 0; k <= COLS; ++k) {
        add<Image>({.at = {(TILE_SIZE + FRAME_THICKNESS) * k, 0}}, "frame_texture")
            ->setSize({FRAME_THICKNESS, BAR_HEIGHT});
    }
    const auto floor = add<Image>({.at = {0, BAR_HEIGHT}}, "frame_texture2");
    floor->setSize({WIDTH, floor->texture().size().height});
    add<Quad>({.alpha = 0}, Size{WIDTH, BAR_HEIGHT + floor->height()});
    _balls = add<Node>({.touchable = false});
    // The pivot is the middle of the underside, which Game sets on the fulcrum's top, so the beam
    // turns about that point.
    setPivot({WIDTH / 2, BAR_HEIGHT + floor->height()});
    listen(*this, TOUCH_ENDED, [this](const Touch& touch) {
        // Rounding down, not towards zero, keeps a touch left of the beam at column -1. A touch on
        // the last upright gives column 8; Beam::landing refuses both.
        _onSelect(static_cast<int>(std::floor(touch.in(*this).x / (TILE_SIZE + FRAME_THICKNESS))));
    });
}

void Balance::addBall(int type) {
    if (_waiting) _waiting->dispose();
    _waiting =
        _balls->add<Image>({.at = {WIDTH / 2, -TILE_SIZE / 2}, .anchor = CENTER}, textures("ball_").at(type));
}

void Balance::drop(Cell cell, Action then) {
    // Emptying _waiting at once makes hasWaitingBall false, so the same ball cannot be dropped
    // twice.
    const Ptr<Image> ball = std::exchange(_waiting, nullptr);
    _placed[cell] = ball;
    ball->setX(centreOf(cell).x);
    tween(*ball, 2 * FALL_TIME).to(Y, centreOf(cell).y).then(std::move(then));
}

void Balance::moveBall(Cell from, Cell to, Seconds time) {
    const auto found = _placed.find(from);
    if (found == _placed.end()) return;
    const Ptr<Image> ball = found->second;
    // The map is keyed by cell, so the old key must go before the new one is set. Moves must come
    // lower balls first, as Beam::settle gives them, or a ball would overwrite the entry of the
    // one below.
    _placed.erase(found);
    _placed[to] = ball;
    tween(*ball, time).to(Y, centreOf(to).y);
}

void Balance::removeBall(Cell cell) {
    const auto found = _placed.find(cell);
    if (found == _placed.end()) return;
    Image& ball = *found->second;
    // The cell is freed at once while the picture fades on, so a settling ball can take its place
    // in the map.
    _placed.erase(found);
    tween(ball, FADE_TIME).to(ALPHA, 0).then([&ball] { ball.dispose(); });
}

void Balance::removeWaiting() {
    if (_waiting) std::exchange(_waiting, nullptr)->dispose();
}

void Balance::clearBalls() {
    _balls->removeChildren();
    _placed.clear();
    _waiting = nullptr;
}

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())});
    // The park is the play's; the tutorial's beam stands on its own paper, with scenery at its edges.
    if (!isInstruction()) {
        add<Image>(
            {.at = {0, static_cast<double>(scaledHeight())}, .anchor = BOTTOM_LEFT, .touchable = false},
            "park");
    }
    // The ground that the fulcrum stands on, and that the beam's end touches when it tips.
    const double ground = scaledHeight() - GROUND_MARGIN;
    _fulcrum = add<Image>(
        {.at = {stageRect().width / 2, ground}, .anchor = BOTTOM_CENTER, .touchable = false}, "fulcrum");
    _balance = add<Balance>([this](int col) { onSelectColumn(col); });
    _balance->setPosition({stageRect().width / 2, ground - _fulcrum->height()});
    // The beam's half length is the hypotenuse and the fulcrum's height the drop to the ground. A
    // fulcrum 100 high would give asin(100 / 392), about 0.26 radians.
    _failRotation = std::asin(_fulcrum->height() / (Balance::WIDTH / 2));
}

void Game::prepare(int level) {
    _steps.cancel();
    // Later levels go on with the balls and the tilt that the last one left.
    if (level == 1) {
        _balance->clearBalls();
        _balance->setRotation(0);
        _beam = Beam();
    }
    _candidates.clear();
    // Five balls of each type, 25 in all, shuffled; after the last one the same order starts
    // again.
    for (int i = 0; i < BALL_TYPES * BALL_TYPES; ++i) _candidates.push_back(i % BALL_TYPES);
    rng().shuffle(_candidates);
    _next = 0;
    _balance->removeWaiting();
    _balance->setTouchable(false);
}

void Game::stop() {
    BaseGame::stop();
    _steps.cancel();
    _balance->setTouchable(false);
}

void Game::init(int /*level*/) {
    addBallToBalance();
    _steps.after(FIRST_TOUCH_AFTER, [this] { _balance->setTouchable(true); });
}

void Game::addBallToBalance() {
    playSound(SOUND_SHUFFLE);
    _waitingType = _candidates[_next];
    _next = (_next + 1) % _candidates.size();
    _balance->addBall(_waitingType);
}

void Game::onSelectColumn(int col) {
    if (!isPlaying() || !_balance->hasWaitingBall()) return;
    const auto cell = _beam.landing(col);
    if (!cell) {
        playSound(SOUND_WRONG);
        // A full column only sounds wrong while another still has room; with the whole top row
        // full no move is left.
        if (_beam.rowFull(0)) lose();
        return;
    }
    _balance->setTouchable(false);
    playSound(SOUND_SELECT);
    _beam.put(*cell, _waitingType);
    _balance->drop(*cell, [this] { onDropComplete(); });
}

void Game::onDropComplete() {
    // A ball that lands after the time is out waits in its cell for the next level.
    if (!isPlaying()) return;
    const std::vector<Cell> lines = _beam.lines();
    if (!lines.empty()) {
        // The score is the number of cells, not of lines: two lines of three that cross count 5.
        emit(UPDATE_SCORE, {.result = SUCCESS, .score = static_cast<int>(lines.size())});
        playSound(SOUND_CORRECT);
        for (const Cell cell : lines) {
            _balance->removeBall(cell);
            _beam.clear(cell);
        }
        // Every ball above a gap falls until it lies on another or on the floor.
        _steps.after(SETTLE_AFTER, [this] {
            for (const auto& [from, to] : _beam.settle())
                _balance->moveBall(from, to, FALL_TIME * (to.row - from.row));
        });
        _steps.after(NEXT_PASS_AFTER, [this] { onDropComplete(); });
        return;
    }
    // Reached only when a pass finds no line, so balls that vanish never count towards the tilt
    // that can lose the play.
    const double tilt = _beam.tilt();
    _balance->setRotation(tilt);
    if (std::abs(tilt) >= _failRotation) return lose();
    addBallToBalance();
    _balance->setTouchable(true);
}

void Game::lose() {
    // Ends the play before reporting, so that a late touch or landing is ignored by the isPlaying
    // checks.
    setPlaying(false);
    setTouchable(false);
    report(FAIL);
}

}  // namespace velko::vuzevadovaz
