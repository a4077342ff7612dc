#pragma once

#include "activity/common/MatchTable.h"
#include "drive/ScriptedPlayer.h"

namespace velko {

/// The places of the cards of one kind.
inline std::vector<int> cardsOfType(const MatchBoard& board, int type) {
    std::vector<int> cards;
    for (int card = 0; card < board.size(); ++card) {
        if (board.type(card) == type) cards.push_back(card);
    }
    return cards;
}

/// Plays any game whose `playground` is a `MatchTable`, with a perfect memory.
template <class Game>
class MatchPlayer : public PlayerOf<Game> {
public:
    using PlayerOf<Game>::PlayerOf;

private:
    void turn(Game& game) override {
        const MatchTable& table = game.playground();
        const MatchBoard& board = table.board();
        for (int card = 0; card < board.size() && table.takesTouches(); ++card) {
            const bool fits =
                board.selection().empty() || board.type(card) == board.type(board.selection().front());
            if (!fits || !board.isFaceDown(card) || table.card(card).isTweening()) continue;
            this->driver.tap(table.card(card));
            return this->driver.wait(0.6s);
        }
    }
};

}  // namespace velko
