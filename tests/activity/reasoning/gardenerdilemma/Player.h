#pragma once

#include <algorithm>

#include "activity/reasoning/gardenerdilemma/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::gardenerdilemma {

/// The middle of a holder's board, on the stage.
inline Point seatOf(const SeedHolder& holder) {
    return holder.toStage({0, -SeedHolder::SEAT_HEIGHT / 2});
}

/// Carries a packet by its middle onto a holder's board.
inline void carry(Driver& driver, const SeedBag& bag, const SeedHolder& holder) {
    driver.drag(0.3s, {bag.stageBounds().center(), seatOf(holder)});
}

/// Reads the rules, works out a row that keeps them and fills the holders with it, then presses Submit.
class Player : public PlayerOf<Game> {
public:
    /// To read the rules of a new board, as a quick child would.
    static constexpr Seconds READING_TIME = 2s;

    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 14s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || !game.boardTakesTouches() || game.isMoving() || game.holders().empty())
            return driver.wait(0.1s);
        if (&game.problem() != _read || _readCount != _boards(game)) {
            _read = &game.problem();
            _readCount = _boards(game);
            return driver.wait(READING_TIME);
        }
        const std::vector<int> row = solutions(game.problem()).front();
        for (int i = 0; i < std::ssize(game.holders()); ++i) {
            const SeedHolder& holder = *game.holders()[i];
            if (!holder.placeable() || holder.seed() == row[i]) continue;
            const auto bag = std::ranges::find(game.seedBags(), row[i], &SeedBag::seed);
            return carry(driver, **bag, holder);
        }
        driver.tap(game.submitButton());
        driver.wait(0.5s);
    }

    /// A board is known by its packets, which each board makes anew.
    static const void* _boards(const Game& game) {
        return game.seedBags().empty() ? nullptr : game.seedBags().front().get();
    }

    const Problem* _read = nullptr;
    const void* _readCount = nullptr;
};

}  // namespace velko::gardenerdilemma
