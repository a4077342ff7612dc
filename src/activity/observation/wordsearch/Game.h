#pragma once

#include <optional>

#include "Board.h"
#include "TextCard.h"
#include "app/view/base/BaseGame.h"

namespace velko::wordsearch {

/// A grid in which seven words lie hidden, and their list on cards beside it. Each stroke is reported as a
/// step, right if it spells a word still on the list, and the board as the level once all are found.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals the next seven words of the vocabulary; the level does not matter.
    void prepare(int level) override;

    const WordGrid& grid() const { return *_grid; }
    const Board& board() const { return *_board; }
    const std::vector<Ptr<TextCard>>& cards() const { return _cards; }

private:
    void build() override;
    void init(int level) override;
    void checkAnswer(Cell from, Cell to);

    std::optional<WordGrid> _grid;
    Ptr<Board> _board;
    Ptr<Node> _cardLayer;
    std::vector<Ptr<TextCard>> _cards;
};

}  // namespace velko::wordsearch
