/*
 * Runs the board of one level, from placing the trees to feeding the last bee. Preparing it shows
 * the trees only; init adds the bees and schedules the first round of the clock. From then on a
 * touch that begins and ends on the same bee while the clock is ready feeds it. Each feeding uses
 * up the clock's readiness and a flower, then either ends the level or starts another round.
 * Results leave as bubbled events, so the board itself decides nothing about scores or trials.
 */
#include "Meadow.h"

#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Effects.h"
#include "engine/input/Touch.h"

namespace velko::feedingbee {
namespace {

constexpr double DESIGN_HEIGHT = 960;
constexpr Filter GLOW = Filter::glow(0xFFFF00, 5, 1);

}  // namespace

void Meadow::build() {
    _backLayer = add<Node>({.touchable = false});
    _backLayer->add<Quad>({.alpha = 0}, stageRect().size(), BLACK);
    for (const std::string& name : assets().textureNames("tree_")) {
        _trees.push_back(_backLayer->add<Image>({.anchor = CENTER}, name));
    }
    // A bee that flies in from above comes out from under the hedge behind the dashboard: above the
    // dashboard's edge none is drawn or touched, so that none shows under a box.
    _beeLayer = add<Node>();
    _beeLayer->setClipRect(belowDashboard());
    _hedge = add<Image>({.touchable = false}, "meadow_hedge");
    _clock = add<Clock>({.at = stageRect().at(BOTTOM_CENTER), .visible = false, .touchable = false});
    _flower = add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_flower");
}

void Meadow::prepare(const TreeLayout& trees) {
    if (trees.size() < _trees.size()) throw DataError("a tree layout with fewer places than trees");
    // The places are meant for a height of 960, so they move by half the difference to stay
    // centred: at 1200 the shift is -120, and subtracting it puts each tree 120 lower.
    const int shift = (static_cast<int>(DESIGN_HEIGHT) - scaledHeight()) >> 1;
    for (std::size_t tree = 0; tree < _trees.size(); ++tree) {
        _trees[tree]->setPosition(trees[tree] - Point{0, static_cast<double>(shift)});
    }
}

void Meadow::init(int level) {
    _noBees = level + DEFAULT_NO;
    // One flower for each bee. As a second flower to the same bee fails at once, running out
    // without a failure proves that every bee was fed.
    _noFoods = _noBees;
    for (int no = 0; no < _noBees; ++no) {
        Bee& bee = *_bees.emplace_back(_beeLayer->add<Bee>("bee_", rng()));
        bee.init();
        listen(bee, TOUCH_BEGAN, [this, &bee] { onTouchBegan(bee); });
        listen(bee, TOUCH_ENDED, [this, &bee] { onTouchEnded(bee); });
    }
    _clock->prepare(level);
    _clock->setVisible(true);
    _flower->setVisible(false);
    _flower->bringToFront();
    after(FIRST_RUN_AFTER, [this] { runClock(); });
}

void Meadow::runClock() {
    _clock->play();
    after(CUE_AFTER, [] { playSound(SOUND_SHUFFLE); });
}

void Meadow::update() {
    // The bees hold still while the flower is in the air, since it heads for the place where the
    // bee was when fed; a moving bee would have left it.
    if (_flower->visible()) return;
    for (const auto& bee : _bees) bee->update();
}

void Meadow::halt() {
    _clock->halt();
    _flower->setVisible(false);
    // Takes the glow off a bee still being touched, and forgetting her makes the end of that touch
    // do nothing.
    if (_touched) _touched->setFilter(std::nullopt);
    _touched = nullptr;
}

void Meadow::onTouchBegan(Bee& bee) {
    if (!_clock->ready()) return;
    _touched = &bee;
    bee.setFilter(GLOW);
}

void Meadow::onTouchEnded(Bee& bee) {
    // Only the bee marked when the touch began counts, so a touch that began before the clock was
    // ready feeds nobody.
    if (_touched != &bee || !_clock->ready()) return;
    _touched = nullptr;
    feed(bee);
}

void Meadow::feed(Bee& bee) {
    _flower->place(
        {.at = {stageRect().center().x, _clock->boundsIn(*this).y + FLOWER_DROP}, .visible = true});
    tween(*_flower, FLOWER_TIME).moveTo(bee.position()).then([this] { _flower->setVisible(false); });
    bee.setFilter(std::nullopt);
    // Lowered before the circle is filled, because circles count from 0: with 3 flowers the first
    // feeding fills circle 2 and the last circle 0, from right to left. A wrong feeding uses a
    // flower too.
    --_noFoods;
    _clock->setReady(false);
    _clock->update(_noFoods);

    // Tested before the bee is marked as fed, or her first flower would already count as a second.
    // On this path the clock is not restarted, so no further bee can be fed.
    if (bee.isFeeded()) {
        playSound(SOUND_WRONG);
        bubble(LEVEL_COMPLETE, {FAIL});
        return;
    }
    playSound(SOUND_CORRECT);
    bee.setFeeded(true);
    // The step is reported before the level's end, so the last bee scores before the success is
    // handled.
    bubble(UPDATE_SCORE, {SUCCESS});
    if (_noFoods == 0) {
        bubble(LEVEL_COMPLETE, {SUCCESS});
    } else {
        runClock();
    }
}

}  // namespace velko::feedingbee
