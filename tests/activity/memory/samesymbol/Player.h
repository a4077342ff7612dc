#pragma once

#include "activity/memory/samesymbol/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::samesymbol {

/// Answers whether the card that has fallen shows what the card before it showed.
inline void answer(Driver& driver, const Game& game, bool right = true) {
    const bool same = game.judged()->texture() == game.previous()->texture();
    driver.tap(same == right ? game.yesButton() : game.noButton());
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 3.5s; }

private:
    void turn(Game& game) override {
        if (game.isAnswerOpen()) answer(driver, game);
    }
};

}  // namespace velko::samesymbol
