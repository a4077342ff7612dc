#pragma once

#include <algorithm>

#include "activity/attention/chefslash/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::chefslash {

/// Cuts across at the places that leave the right share of the food on either side.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// When the pizza's quarters have parted.
    Seconds cardMoment() const override { return 14.8s; }

private:
    static constexpr double SLANT = radians(80);
    static constexpr double REACH = 280;

    /// A cut at an angle that has `share` of the food on one side.
    static Cut cutOff(const Food& food, double angle, double share) {
        const Point along = Point::polar(1, angle);
        const Point across = along.rotated(PI / 2);
        const Rect& box = food.bounds();
        std::vector<double> offsets;
        for (double y = box.y; y < box.bottom(); y += 3) {
            for (double x = box.x; x < box.right(); x += 3) {
                if (food.isPointInside({x, y})) offsets.push_back(dot({x, y}, across));
            }
        }
        const auto split = offsets.begin() + std::lround(share * offsets.size());
        std::ranges::nth_element(offsets, split);
        return {across * *split - along * REACH, across * *split + along * REACH};
    }

    void turn(Game& game) override {
        const PlayGround& ground = game.playGround();
        if (!ground.drawable()) return;
        const auto draw = [&](double angle, double share) {
            const Cut cut = cutOff(ground.food(), angle, share);
            driver.drag(0.4s, {ground.toStage(cut.from), ground.toStage(cut.to)});
        };
        const int pieces = ground.requiredPieces();
        driver.wait(0.5s);
        draw(SLANT, pieces == 3 ? 1.0 / 3 : 0.5);
        if (pieces == 3) draw(SLANT, 2.0 / 3);
        if (pieces == 4) draw(SLANT - PI / 2, 0.5);
    }
};

}  // namespace velko::chefslash
