/*
 * Runs a hand through its frames on a repeating timer and keeps the ready flag that tells its user
 * when the next flower may be given. Playing or halting clears the flag, and only a finished round
 * or the setter raises it. The row of circles is laid out anew for each level and filled one by
 * one from outside, independently of the hand.
 */
#include "Clock.h"

namespace velko::feedingbee {

void Clock::build() {
    _face = add<Image>({.tint = TIMER_BG_COLOR}, "icon_timer");
    const Size face = faceSize();
    _bar = add<Shape>();
    _goalHolder = add<Node>();
    _hand = add<Clip>({.at = {face.width / 2, HAND_TOP}, .anchor = TOP_CENTER}, "timer_",
                      Playback{.loop = false, .playing = false});
    // Measured on the face alone, so a bar wider than the face does not move the pivot.
    setPivot({face.width / 2, face.height});
}

Size Clock::faceSize() const {
    return _face->bounds().size();
}

void Clock::prepare(int level) {
    const Size face = faceSize();
    const double width = face.width + GOAL_PITCH * level;
    const Rect bar{{(face.width - width) / 2, face.height - BAR_HEIGHT}, {width, BAR_HEIGHT}};
    _bar->clear().fill(Path::rect(bar, BG_RADIUS / 2), {.color = TIMER_BG_COLOR});

    _goalCount = level + 2;
    _filled.assign(_goalCount, false);
    _goalHolder->removeChildren();
    for (int no = 0; no < _goalCount; ++no) {
        // Circles are kept between calls and made only when a level needs more than before;
        // redrawing them empty wipes the earlier fill.
        if (no == std::ssize(_goals)) _goals.push_back(make<Shape>());
        _goals[no]->setPosition({GOAL_PITCH * no, 0});
        _goalHolder->addChild(_goals[no]);
        drawGoal(no, false);
    }
    // Centres the row on the bar: level 3 has 5 circles spanning 160, so the first lies 80 left of
    // the middle.
    const double span = GOAL_PITCH * (_goalCount - 1);
    _goalHolder->setPosition(bar.center() - Point{span / 2, 0});
}

void Clock::drawGoal(int no, bool filled) {
    Shape& goal = *_goals.at(no);
    goal.clear();
    if (filled) {
        goal.fill(Path::circle({}, GOAL_RADIUS), {.color = GOAL_COLOR});
        goal.stroke(Path::circle({}, GOAL_RADIUS), {.color = WHITE, .width = 1});
    } else {
        goal.stroke(Path::circle({}, GOAL_RADIUS), {.color = WHITE, .width = GOAL_THICKNESS});
    }
}

void Clock::update(int no) {
    if (no < 0 || no >= _goalCount) return;
    _filled[no] = true;
    drawGoal(no, true);
}

void Clock::play() {
    _ready = false;
    _hand->setFrame(0);
    _timer = every(TIMER_INTERVAL, [this] { tick(); });
}

void Clock::halt() {
    _timer.cancel();
    _ready = false;
}

// The last frame also stands for a full interval: with 20 frames, 19 ticks reach it and the
// twentieth makes the clock ready, 4 seconds after the start.
void Clock::tick() {
    if (_hand->frame() < _hand->frameCount() - 1) {
        _hand->setFrame(_hand->frame() + 1);
        return;
    }
    _timer.cancel();
    _ready = true;
}

}  // namespace velko::feedingbee
