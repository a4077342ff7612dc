/*
 * Spells the words of ZiradUvEzuzado from left to right, at most one letter a turn, tapping a
 * holder and then a loose stone with its letter.
 */
#pragma once

#include "activity/composition/ziraduvezuzado/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::ziraduvezuzado {

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The first word is half spelled.
    Seconds cardMoment() const override { return 2s; }

private:
    // Fills the holders from the left, as each rolls into sight: the holder first, then its letter.
    void turn(Game& game) override {
        const PlayGround& board = game.playground();
        if (!game.isPlaying() || !board.takesTaps()) return;
        const std::u32string& word = board.word();
        for (std::size_t i = 0; i < board.holders().size(); ++i) {
            const Holder& holder = *board.holders()[i];
            // A holder with a wrong stone is not passed over, so its letter is put right.
            if (holder.stone() && holder.stone()->letter() == word[i]) continue;
            // The holders further right come into sight later still, so the turn ends here.
            if (holder.isTweening() || holder.toStage({HOLDER_RADIUS, 0}).x > stageRect().width) return;
            const LetterStone* stone = looseStone(board, word[i]);
            if (!stone) return;
            if (i == 0) driver.wait(0.8s);  // reads the letters first
            driver.tap(holder);
            driver.wait(0.2s);
            // The board may have stopped taking taps during the wait.
            if (!board.takesTaps()) return;
            driver.tap(*stone);
            driver.wait(0.3s);
            return;
        }
    }

    static const LetterStone* looseStone(const PlayGround& board, char32_t letter) {
        for (const Ptr<LetterStone>& stone : board.stones()) {
            // A stone on a holder has another parent, so a repeated letter finds its second stone.
            if (stone->letter() == letter && stone->parent() == &board && !stone->isTweening())
                return stone.get();
        }
        return nullptr;
    }
};

}  // namespace velko::ziraduvezuzado
