/*
 * Keeps two clips on the same spot and swaps them by stopping and hiding one before the other is
 * shown and started, so the two never show together.
 */
#include "Hero.h"

namespace velko::zidozadudavire {

void Hero::build() {
    _idle = add<Clip>({.anchor = BOTTOM_CENTER}, "hero_idle_", Playback{.fps = FPS});
    _run = add<Clip>({.anchor = BOTTOM_CENTER, .visible = false}, "hero_run_",
                     Playback{.fps = FPS, .playing = false});
}

void Hero::idle() {
    _run->stop();
    _run->setVisible(false);
    _idle->setVisible(true);
    _idle->play();
}

void Hero::run() {
    _idle->stop();
    _idle->setVisible(false);
    _run->setVisible(true);
    _run->play();
}

}  // namespace velko::zidozadudavire
