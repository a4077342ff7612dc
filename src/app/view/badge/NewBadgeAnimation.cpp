/*
 * Schedules the whole show at once in build: every tween gets its delay from one running time, and
 * a single timer ends it. The cards spin in one after another, stay together for a while, then
 * leave at the same moment.
 */
#include "app/view/badge/NewBadgeAnimation.h"

#include "app/view/badge/Badge.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

constexpr Corners VEIL = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5});
constexpr double SMALL_SCALE = 0.1;
constexpr double FULL_SCALE = 1.25;
constexpr double CARD_SPACING = Badge::SIZE.width * FULL_SCALE + 16;
constexpr int MAX_SIDE_BY_SIDE = 3;

constexpr Seconds SPIN_TIME = 0.5s;
/// The pause before a card grows by this much with each card.
constexpr Seconds PAUSE_STEP = 0.25s;
constexpr Seconds SHOW_TIME = 2s;

Point placeOf(int card, int count) {
    // Three cards take the slots -1, 0 and 1, two take -0.5 and 0.5. Larger sets are stacked in
    // the centre, each new card covering the last.
    const double slot = count > MAX_SIDE_BY_SIDE ? 0 : card - (count - 1) / 2.0;
    return stageCenter() + Point{slot * CARD_SPACING, 0};
}

}  // namespace

void NewBadgeAnimation::build() {
    add<Quad>(stageRect().size(), VEIL);

    const int count = static_cast<int>(_badges.size());
    std::vector<Ptr<Badge>> cards;
    Seconds elapsed{};
    for (int i = 0; i < count; ++i) {
        cards.push_back(add<Badge>({.at = placeOf(i, count), .anchor = CENTER, .scale = SMALL_SCALE},
                                   _resources, _badges[i]));
        // The pauses grow, so three cards start at 0, 0.75 and 1.75 seconds. The last is in place
        // at 2.25, and all leave at 4.25.
        elapsed += i * PAUSE_STEP;
        tween(*cards.back(), SPIN_TIME).delay(elapsed).scaleTo(FULL_SCALE).to(ROTATION, 2 * PI);
        elapsed += SPIN_TIME;
    }
    elapsed += SHOW_TIME;
    for (const auto& card : cards) {
        tween(*card, SPIN_TIME).delay(elapsed).moveTo(_destPoint).scaleTo(SMALL_SCALE).to(ROTATION, -2 * PI);
    }
    // Waits for the flight out as well; the callback comes before the removal, while the node
    // still holds it.
    after(elapsed + SPIN_TIME, [this] {
        _onEnd();
        removeFromParent();
    });
}

}  // namespace velko
