#pragma once

#include <algorithm>

#include "activity/observation/findme/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::findme {

/// A point of the hero that no walker in front of it covers, if there is one.
inline std::optional<Point> heroInSight(const PlayGround& playground) {
    const Somebody& hero = playground.hero();
    const Node& field = *hero.parent();
    const auto self =
        std::ranges::find_if(field.children(), [&](const auto& walker) { return walker.get() == &hero; });
    const Rect body = hero.stageBounds().inflated(-6);
    for (double y = body.y + body.height * 0.6; y > body.y; y -= 8) {
        for (double x = body.x; x <= body.right(); x += 8) {
            const Point spot{x, y};
            if (std::none_of(std::next(self), field.children().end(),
                             [&](const auto& walker) { return walker->stageBounds().contains(spot); }))
                return spot;
        }
    }
    return std::nullopt;
}

/// Looks the crowd over and taps the ant with the tie where it can be seen.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// While a crowd of forty points at the ant it found.
    Seconds cardMoment() const override { return 17s; }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!playground.isPlaying() || !playground.hero().parent()) return;
        if (const std::optional<Point> spot = heroInSight(playground)) driver.tap(*spot);
    }
};

}  // namespace velko::findme
