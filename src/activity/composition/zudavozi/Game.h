#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"

namespace velko::zudavozi {

/// One board of letters with its seven words in bars at the right. A swap that completes a word locks its
/// tiles and takes its bar, which flies off; the seventh bar gone completes the board.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// A whole new board from the next seven words of the game's own rotation.
    void prepare(int level) override;
    /// Takes the bars that stand; the tiles stay until the next board.
    void clearGame() override;

    const Letters& letters() const { return _letters; }
    const Board& board() const { return *_board; }
    /// Those still standing, in bar order.
    const std::vector<Ptr<WordBar>>& wordBars() const { return _wordbars; }

private:
    void build() override;
    void onUpdateCoords(const Swapped& swap);
    void removeWordBar(WordBar& bar);

    Ring<std::u32string> _dictionary;
    Letters _letters;
    Ptr<Board> _board;
    std::vector<Ptr<WordBar>> _wordbars;
    /// All seven, by the number of their word.
    std::vector<Ptr<WordBar>> _bars;
};

}  // namespace velko::zudavozi
