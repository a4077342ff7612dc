#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::scratchsniff {

/// One board a level. Its clue cards show first; `startLevel` then shows every bear for a moment, hides them
/// and opens the board to touches.
class Game : public BaseGame {
public:
    static constexpr Seconds TRANSITION_TIME = 0.5s;
    static constexpr Seconds SHOW_TIME = 3s;

    using BaseGame::BaseGame;

    /// Deals the level's board, hidden, and sets the clue cards to its two clue bears.
    void prepare(int level) override;
    /// Shows every bear, and after `SHOW_TIME` hides them and lets the player touch.
    void startLevel();
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }
    const MemoryTarget& clueCard(int index) const { return *_cards.at(index); }
    const BearOffsets& bearOffsets() const { return _offsets; }

private:
    void build() override;
    /// Fades the clue cards in.
    void init(int level) override;

    std::vector<Layout> _layouts;
    BearOffsets _offsets;
    Ptr<PlayGround> _playground;
    std::array<Ptr<MemoryTarget>, 2> _cards;
    Scope _round{this};
};

/// The bear's layer offsets as the data file gives them.
BearOffsets readBearOffsets();

}  // namespace velko::scratchsniff
