/*
 * Swaps two clips set at one centre so that one shows at a time; `isRunning` reads the visibility
 * of `_run`, so `move` and `stop` must keep it in step.
 */
#include "Bug.h"

namespace velko::darozuvari {
namespace {

constexpr double BUG_FPS = 24;

}  // namespace

void Bug::build() {
    _run = add<Clip>({.anchor = CENTER, .visible = false}, "bug_move_",
                     Playback{.fps = BUG_FPS, .playing = false});
    _idle = add<Clip>({.anchor = CENTER}, "bug_idle_", Playback{.fps = BUG_FPS});
}

void Bug::move(Direction direction) {
    // Both clips turn here, so that `stop` needs no direction.
    for (Clip* clip : {_run.get(), _idle.get()}) clip->setRotation(rotationOf(direction));
    _idle->stop();
    _idle->setVisible(false);
    _run->setVisible(true);
    _run->play();
}

void Bug::stop() {
    _run->stop();
    _run->setVisible(false);
    _idle->setVisible(true);
    _idle->play();
}

}  // namespace velko::darozuvari
