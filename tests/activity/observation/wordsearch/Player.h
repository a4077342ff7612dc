#pragma once

#include "activity/observation/wordsearch/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::wordsearch {

inline Point cellOnStage(const Game& game, Cell cell) {
    const double half = Board::TILE_SIZE / 2;
    return game.board().toStage({cell.col * Board::TILE_SIZE + half, cell.row * Board::TILE_SIZE + half});
}

/// Draws a stroke from one cell to another.
inline void stroke(Driver& driver, const Game& game, Cell from, Cell to, Seconds time = 0.3s) {
    driver.drag(time, {cellOnStage(game, from), cellOnStage(game, to)});
}

/// Where a word still to be found lies: the placement whose letters spell it.
inline std::optional<WordGrid::Placement> hiddenWord(const Game& game) {
    const WordGrid& grid = game.grid();
    for (const WordGrid::Placement& placement : grid.placements()) {
        const std::optional<std::u32string> text = grid.spell(placement.from, placement.to);
        for (const std::u32string& word : grid.words()) {
            if (text && upperCase(word) == *text) return placement;
        }
    }
    return std::nullopt;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4.2s; }

private:
    /// A child looks the grid over a while before each word.
    static constexpr Seconds SEARCH_TIME = 1.5s;

    void turn(Game& game) override {
        if (!game.isPlaying() || !game.board().takesTouches() || engineTime() < _next) return;
        if (const auto word = hiddenWord(game)) stroke(driver, game, word->from, word->to);
        _next = engineTime() + SEARCH_TIME;
    }

    Seconds _next{};
};

}  // namespace velko::wordsearch
