#pragma once

#include <algorithm>

#include "activity/space/dazuvareroze/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dazuvareroze {

/// The place where an object belongs on the player's shelf.
inline int targetOf(const Game& game, const Item& item) {
    const Arrangement::Names& target = game.arrangement().target();
    return static_cast<int>(std::ranges::find(target, item.name()) - target.begin());
}

/// Carries an object so that its foot comes to `footTo`, in the space of the shelves.
inline void carry(Driver& driver, const Game& game, const Item& item, Point footTo, Seconds time = 0.25s) {
    const Node& layer = *game.rightBoard().parent();
    const Point grip = item.stageBounds().center();
    const Point middle = layer.toStage(item.position() - Point{0, std::floor(item.height() / 2)});
    const Point to = layer.toStage(footTo - Point{0, std::floor(item.height() / 2)}) + (grip - middle);
    driver.drag(time, {grip, to});
}

inline void carryTo(Driver& driver, const Game& game, const Item& item, int place, Seconds time = 0.25s) {
    carry(driver, game, item, game.placePoint(place), time);
}

/// Puts each object on the place where the left shelf has it.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 16s; }

private:
    void turn(Game& game) override {
        if (!game.isSettled()) return;
        for (const Ptr<Item>& item : game.items()) {
            const int place = targetOf(game, *item);
            if (game.arrangement().at(place) == item->name()) continue;
            return carryTo(driver, game, *item, place);
        }
    }
};

}  // namespace velko::dazuvareroze
