#pragma once

#include "Board.h"
#include "Card.h"
#include "app/view/base/BaseGame.h"

namespace velko::colormatch {

/// The middle of a cell of the board, which fills the screen below the dashboard.
Point cellCenter(int cell);

/// Deals one board of cards at a time and judges each card that is picked: a matching card scores, the last
/// of them completes the board, and any other card fails it.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Draws the board of a level without showing it; it hides the cards of the last one.
    void prepare(int level) override;
    void clearGame() override;

    const Board& board() const { return _board; }
    /// The cards of the board that is dealt, in the board's order.
    std::vector<const Card*> cards() const;

private:
    void build() override;
    /// Level 0 shows each colour once, with its own word, and is not played.
    void init(int level) override;
    void deal();
    void showColors();
    Card& pooled(std::size_t index);
    void pick(Card& card);
    void speak(const Card& card);

    Board _board;
    int _level = 1;
    int _correctAnswers = 0;
    std::vector<Texture> _furryTextures = textures("furry_");
    std::vector<Ptr<Card>> _cards;  ///< made once and dealt again in this order
    Ptr<Node> _table;
    Ptr<Node> _marks;
    Scope _round{this};
};

}  // namespace velko::colormatch
