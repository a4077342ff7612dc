/*
 * Keeps one grid of fish for the whole game and restyles it for each board: prepare picks the
 * board and hides the school, init fades it in at the origin, and drift moves it frame by frame.
 * The first swipe closes the board, and its result is reported once the verdict has been shown.
 * Both drifting and judging stop while isPlaying is false.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/Feedback.h"
#include "engine/input/Swipe.h"

namespace velko::arrowswipe {
namespace {

constexpr double SPEED = 4;  // units a frame
/// The school is a checkerboard, so it looks the same after a jump of this much.
constexpr int PERIOD = 2 * TILE_SIZE;

constexpr std::array<Board, 3> DEMO_BOARDS{{
    {.drift = Direction::right, .facing = Direction::left, .kind = Kind::squid},
    {.drift = Direction::up, .facing = Direction::left, .kind = Kind::goldfish},
    {.drift = Direction::right, .facing = Direction::down, .kind = Kind::sardine},
}};

/// An offset at which the school looks the same and still covers the screen.
double wrapped(double offset) {
    // The result is above -PERIOD and at most 0, so the grid's top left corner never moves into
    // the screen: an offset of 4 becomes 4 - 312 = -308.
    return offset - PERIOD * std::ceil(offset / PERIOD);
}

}  // namespace

void Game::build() {
    addTouchCatcher(*this);
    _school = add<Node>({.visible = false});
    // The school can hang almost a PERIOD to the left or above, so the grid has to be larger than
    // the stage.
    const Rect covered = stageRect().inflated(PERIOD / 2);
    for (int row = 0; row * TILE_SIZE < covered.height; ++row) {
        for (int col = (row + 1) % 2; col * TILE_SIZE < covered.width; col += 2) {
            _fishes.push_back(_school->add<Fish>(Cell{col, row}));
        }
    }
    _arrow = add<SwipeArrow>({.at = stageCenter()});

    eachFrame([this] { drift(); });
    onSwipe(*this, [this](const Swipe& swipe) { judge(swipe.direction); });
}

void Game::prepare(int level) {
    _board = isInstruction() ? DEMO_BOARDS.at(level - 1) : _boards.next();
    _school->setVisible(false);
    for (const auto& fish : _fishes) fish->update(_board.kind, _board.facing);
}

void Game::init(int /*level*/) {
    _school->place({.at = {0, 0}, .alpha = 0, .visible = true});
    tween(*_school, 0.5s).to(ALPHA, 1);
}

void Game::drift() {
    if (!isPlaying()) return;
    const Point next = _school->position() + unitVector(_board.drift) * SPEED;
    _school->setPosition({wrapped(next.x), wrapped(next.y)});
}

void Game::judge(Direction swipe) {
    if (!isPlaying()) return;
    // Closes the board before the verdict, so that a second swipe meanwhile is ignored.
    setPlaying(false);
    const Result result = resultOf(swipe == _board.answer());
    playSound(result == SUCCESS ? SOUND_CORRECT : SOUND_WRONG);
    _arrow->show(swipe);
    after(showVerdict(*this, stageCenter(), result), [this, result] { report(result); });
}

}  // namespace velko::arrowswipe
