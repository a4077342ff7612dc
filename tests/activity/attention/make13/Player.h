#pragma once

#include <algorithm>

#include "activity/attention/make13/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::make13 {

/// A free king, or a free pair with a card of the pyramid in it. Only a pair taken from the piles alone can
/// leave a pyramid card without a partner.
inline std::vector<int> safeRemoval(const Solitaire& solitaire) {
    const std::vector<Face>& faces = solitaire.faces();
    for (int card = 0; card < solitaire.pyramidSize(); ++card) {
        if (!solitaire.isFree(card)) continue;
        if (faces[card].value == VALUES) return {card};
        for (int other = 0; other < std::ssize(faces); ++other) {
            if (solitaire.isFree(other) && faces[card].value + faces[other].value == VALUES)
                return {card, other};
        }
    }
    return {};
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 1.5s; }

private:
    void turn(Game& game) override {
        if (isAtRest(game.pyramid()) && !remove(game.pyramid())) driver.tap(game.dealButton());
    }

    void tutorialTurn(BaseInstruction& /*instruction*/) override {
        if (const Pyramid& pyramid = *driver.findAll<Pyramid>().back(); isAtRest(pyramid)) remove(pyramid);
    }

    static bool isAtRest(const Pyramid& pyramid) {
        return pyramid.takesTouches() && std::ranges::none_of(pyramid.children(), &Node::isTweening);
    }

    bool remove(const Pyramid& pyramid) {
        const std::vector<int> cards = safeRemoval(pyramid.solitaire());
        for (const int card : cards) {
            driver.wait(0.5s);
            driver.tap(pyramid.card(card));
        }
        return !cards.empty();
    }
};

}  // namespace velko::make13
