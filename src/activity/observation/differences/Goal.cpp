/*
 * Sizes the goal bar and its row of rings for a level, then redraws single rings as they are
 * reported found. The ring shapes and the found flags are kept at the same length, so one index
 * serves both, and the count of filled rings comes from the flags, not the shapes.
 */
#include "Goal.h"

#include <algorithm>

#include "Game.h"

namespace velko::differences {
namespace {

constexpr Color GOAL_COLOR = 0xFFFF00;
constexpr double BG_ALPHA = 0.5;
constexpr double HAIRLINE = 1;

}  // namespace

void Goal::build() {
    _background = add<Shape>();
    _rings = add<Node>();
}

void Goal::prepare(int level) {
    const int n = level + Game::DEFAULT_NO;
    const double width = 2 * BG_RADIUS + SPACING * n;
    _background->clear().fill(Path::rect({-width / 2, -BG_RADIUS, width, 2 * BG_RADIUS}, BG_RADIUS / 2),
                              {.color = BLACK, .alpha = BG_ALPHA});
    while (std::ssize(_goals) < n) _goals.push_back(_rings->add<Shape>());
    while (std::ssize(_goals) > n) {
        _goals.back()->removeFromParent();
        _goals.pop_back();
    }
    _isFilled.assign(n, false);
    // Centres the row on the origin: at level 1, four rings stand at -60, -20, 20 and 60.
    const double first = -SPACING * (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        _goals[i]->setPosition({first + SPACING * i, 0});
        drawRing(*_goals[i], false);
    }
}

void Goal::update(int no) {
    // Before the first prepare there are no rings, so any number is ignored.
    if (no < 1 || no > rings()) return;
    _isFilled[no - 1] = true;
    drawRing(*_goals[no - 1], true);
}

int Goal::filled() const {
    return static_cast<int>(std::ranges::count(_isFilled, true));
}

void Goal::drawRing(Shape& ring, bool found) {
    const Path circle = Path::circle({}, GOAL_RADIUS);
    ring.clear();
    if (found) {
        ring.fill(circle, {.color = GOAL_COLOR}).stroke(circle, {.color = WHITE, .width = HAIRLINE});
    } else {
        ring.stroke(circle, {.color = WHITE, .width = GOAL_THICKNESS});
    }
}

}  // namespace velko::differences
