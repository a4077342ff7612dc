/*
 * Switches a figure between its idle and jump clips, stopping and hiding one before showing the
 * other.
 */
#include "Singer.h"

namespace velko::musician {
namespace {

constexpr Playback CLIP_PLAYBACK{.fps = 30};

}  // namespace

void Performer::build() {
    _idle = add<Clip>({.anchor = BOTTOM_CENTER}, _name + "_idle_", CLIP_PLAYBACK);
    _jump = add<Clip>({.anchor = BOTTOM_CENTER, .visible = false}, _name + "_jump_", CLIP_PLAYBACK);
    _jump->stop();
}

void Performer::jump() {
    _idle->stop();
    _idle->setVisible(false);
    _jump->setVisible(true);
    // Every jump starts from the first picture, even if the last one was cut short.
    _jump->setFrame(0);
    _jump->play();
}

void Performer::idle() {
    _jump->stop();
    _jump->setVisible(false);
    _idle->setVisible(true);
    _idle->play();
}

void Avatar::build() {
    Performer::build();
    const Size size = _jump->localBounds().size();
    // For a jump picture 200 high the pivot lies at 173, which is also what jumpHeight() returns;
    // startJump() relies on the two agreeing.
    _jump->setPivot({size.width / 2, size.height - PIVOT_OFFSET_Y});
}

int Avatar::jumpHeight() const {
    return static_cast<int>(_jump->localBounds().height - PIVOT_OFFSET_Y);
}

}  // namespace velko::musician
