#pragma once

#include <algorithm>

#include "activity/thinking/lowestvalue/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::lowestvalue {

/// Touches the cards in the order that their sign tells, once they have popped in.
class Player : public PlayerOf<Game> {
    /// A glance at each card before it is touched.
    static constexpr Seconds LOOK_TIME = 0.3s;

public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 13s; }

private:
    void turn(Game& game) override {
        if (game.candidates().empty()) return;
        const std::vector<Card*> cards = game.cards();
        if (std::ranges::any_of(cards, [](const Card* card) { return card->isTweening(); })) return;
        const int next = game.candidates().front();
        for (Card* card : cards) {
            if (card->value() != next || !card->touchable()) continue;
            driver.wait(LOOK_TIME);
            driver.tap(*card);
            return;
        }
    }
};

}  // namespace velko::lowestvalue
