#pragma once

#include <cmath>
#include <optional>

#include "activity/thinking/vudodozorivuv/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vudodozorivuv {

/// The height at which the giraffe should fly now: that of the odd balloon while a question is on, or else
/// that of the next fruit still to reach her.
inline std::optional<double> wantedHeight(const PlayGround& playground) {
    if (playground.isProblemMode()) {
        for (const auto& balloon : playground.answers()) {
            if (balloon->parent() && balloon->isAnswer()) return balloon->y();
        }
    }
    const Point hero = playground.heroPoint();
    for (const auto& item : playground.movingItems()) {
        // The oldest first: the first that has not yet passed her is the next to come.
        if (item->x() + item->width() / 2 >= hero.x) return item->y();
    }
    return std::nullopt;
}

/// Points at a height, by a tap where the giraffe stands.
inline void steer(Driver& driver, const PlayGround& playground, double y) {
    driver.tap(playground.toStage({PlayGround::HERO_X, y}));
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// As the first question's balloons hold before the giraffe.
    Seconds cardMoment() const override { return 18s; }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        const std::optional<double> y = wantedHeight(playground);
        if (!y || std::abs(*y - playground.target().y) < 2) return;
        steer(driver, playground, *y);
    }
};

}  // namespace velko::vudodozorivuv
