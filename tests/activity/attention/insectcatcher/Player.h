#pragma once

#include <algorithm>

#include "activity/attention/insectcatcher/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::insectcatcher {

/// A few times a second, looks ahead along many courses and takes the best.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// In a busy level.
    Seconds cardMoment() const override { return 45s; }

private:
    static constexpr int LOOK_AHEAD = 60;  // frames
    static constexpr int COURSES = 36;
    static constexpr double BUMP_COST = 10'000;

    /// Below 0 for a catch, the sooner the lower; else how near it comes to one; highest for a bump.
    static double costOf(const Game& game, Point toward) {
        const Point start = game.bird().position();
        const Point velocity = (toward - start).normalized() * Bird::speedAt(game.level());
        double nearest = BUMP_COST / 2;
        for (int frame = 1; frame <= LOOK_AHEAD; ++frame) {
            const Point bird = start + velocity * frame;
            for (const auto& insect : game.insects()) {
                const double gap = distance(bird, insect->position() + insect->velocity() * frame);
                if (!game.isTarget(*insect)) {
                    if (gap < CATCH_CRITERIA + 8) return BUMP_COST - frame;
                } else if (stageRect().contains(bird)) {
                    if (gap < CATCH_CRITERIA - 8) return frame - LOOK_AHEAD - 1;
                    nearest = std::min(nearest, gap);
                }
            }
        }
        return nearest;
    }

    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        const Rect reach = stageRect().inflated(-8, -72);
        std::vector<Point> aims;
        for (int course = 0; course < COURSES; ++course) {
            aims.push_back(
                reach.clamp(game.bird().position() + Point::polar(150, 2 * PI * course / COURSES)));
        }
        driver.tap(game.toStage(std::ranges::min(aims, {}, [&](Point aim) { return costOf(game, aim); })));
        driver.wait(0.25s);
    }
};

}  // namespace velko::insectcatcher
