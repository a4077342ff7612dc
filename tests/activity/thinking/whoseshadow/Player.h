#pragma once

#include "activity/thinking/whoseshadow/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::whoseshadow {

/// Looks at the guest's silhouette and hands over the item on the shelves that casts it.
class Player : public PlayerOf<Game> {
    static constexpr Seconds LOOK_TIME = 0.3s;

public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

    /// The item on the shelves whose outline the guest shows.
    static const Stuff& wanted(const Game& game) {
        for (const Stuff& stuff : game.goods())
            if (stuff.goods->texture() == game.currGuest()->stuff()->texture()) return stuff;
        throw std::logic_error("the guest wants nothing on the shelves");
    }

private:
    void turn(Game& game) override {
        if (!game.isOpen()) return;
        driver.wait(LOOK_TIME);
        if (!game.isOpen()) return;
        driver.tap(*wanted(game).goods);
    }
};

}  // namespace velko::whoseshadow
