/*
 * Turns drags into strokes and carries out what becomes of the ball. A drag is measured from the
 * ball, its release strikes the Hole, and each frame's advance() steps the Hole and acts on the
 * state it returns. Touches stay off from the stroke until the ball is slow or back on the tee. A
 * ball that is lost or holed halts the play, and resetBall() resumes it after a loss.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::ruvavuru {
namespace {

constexpr Color SKY = 0x6ABBFF;
/// The share of the screen that the course takes.
constexpr double GROUND_LEVEL = 0.25;
constexpr double SHORTEST_AIM = 10;
constexpr Stroke AIM_LINE{.color = WHITE, .width = 10};
constexpr Seconds MOVE_TIME = 0.5s;
constexpr double SINK_DEPTH = 16;

constexpr std::string_view SOUND_SPLASH = "sound_splash";

double highestSurface() {
    // The height is counted in whole rows: 800 gives 50 rows, three quarters of them round to 38,
    // and the surface lies at y = 608.
    const double rows = std::ceil(scaledHeight() / Course::TILE_HEIGHT);
    return std::round((1 - GROUND_LEVEL) * rows) * Course::TILE_HEIGHT;
}

}  // namespace

void Game::build() {
    add<Quad>(stageRect().size(), SKY);
    add<Image>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "mountains");
    _courseView = add<CourseView>({.at = {0, highestSurface()}, .touchable = false});
    _ball = make<Image>("golf_ball");
    _ball->setAnchor(CENTER);
    _aimLine = add<Shape>({.touchable = false});

    // The ball lies in the course view's space, but the touches and the aim line are in this
    // node's.
    listen(TOUCH_BEGAN, [this] { _startPoint = _ball->position() + _courseView->position(); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { aimAt(touch.in(*this)); });
    listen(TOUCH_ENDED, [this] { shootBall(); });
    listen(TOUCH_CANCELLED, [this] { clearAim(); });
    eachFrame([this] { advance(); });
}

void Game::prepare(int level) {
    stop();
    _level = level;
    const Course& course = _courses.at(level - 1);
    _courseView->show(course, _ball);
    _hole.emplace(course);
    _hole->ball().carry(*_ball);
    _ball->setAlpha(1);
}

void Game::stop() {
    setPlaying(false);
    _reset.cancel();
    clearAim();
}

void Game::aimAt(Point finger) {
    _aim.reset();
    // Rounding comes first, so a drag of 9.5 already counts. A shorter one leaves no aim, and its
    // release strikes nothing.
    if (std::round(distance(_startPoint, finger)) < SHORTEST_AIM) return;
    _aim = finger - _startPoint;
    _aimLine->clear().stroke(Path::line(_startPoint, finger), AIM_LINE);
}

void Game::clearAim() {
    _aim.reset();
    _aimLine->clear();
}

void Game::shootBall() {
    const std::optional<Point> aim = _aim;
    clearAim();
    if (!aim) return;
    // The second reset after a splash must not take this stroke back.
    _reset.cancel();
    setTouchable(false);
    playSound(SOUND_HIT);
    _hole->strike(*aim);
    // Sent after strike() has counted the stroke, so listeners read the new number.
    emit(SOUND_SHOOT);
}

void Game::advance() {
    if (!isPlaying()) return;
    switch (_hole->step()) {
        case Hole::Ball::moving: break;
        case Hole::Ball::slow:
            _ball->bringToFront();
            setTouchable(true);
            break;
        case Hole::Ball::outOfBounds:
            // This has to come first, because it cancels _reset and would take the new timer with
            // it.
            halt();
            _reset.after(2 * MOVE_TIME, [this] { resetBall(); });
            break;
        case Hole::Ball::inPond:
            halt();
            sinkInPond();
            break;
        case Hole::Ball::holed:
            halt();
            playSound(SOUND_SUCCESS);
            report(SUCCESS);
    }
}

void Game::halt() {
    stop();
    setTouchable(false);
}

void Game::sinkInPond() {
    playSound(SOUND_SPLASH);
    // The tween resets the ball after 0.5 s, and the timer once more at 1.5 s unless a stroke or
    // stop() cancels it.
    _reset.tween(*_ball, MOVE_TIME).by(Y, SINK_DEPTH).to(ALPHA, 0).then([this] { resetBall(); });
    _reset.after(3 * MOVE_TIME, [this] { resetBall(); });
}

void Game::resetBall() {
    _hole->resetBall();
    _ball->setAlpha(0);
    tween(*_ball, MOVE_TIME).to(ALPHA, 1);
    setTouchable(true);
    setPlaying(true);
}

}  // namespace velko::ruvavuru
