#pragma once

#include <algorithm>

#include "engine/Random.h"
#include "engine/display/FlipCard.h"
#include "engine/display/Image.h"

namespace velko::brainpatterns {

/// A board as the data file gives it.
struct Layout {
    int cols = 3;
    int rows = 3;
    int targets = 3;

    int cells() const { return cols * rows; }
};

/// Which cards of a board turned over, and which of them the player has found. Cards count row by row.
class Pattern {
public:
    Pattern() = default;
    Pattern(const Layout& layout, Random& random);

    const std::vector<int>& targets() const { return _targets; }
    bool isTarget(int card) const { return std::ranges::find(_targets, card) != _targets.end(); }
    bool isFound(int card) const { return std::ranges::find(_found, card) != _found.end(); }
    /// Says whether the card is a target; a target counts as found.
    bool pick(int card);
    bool isComplete() const { return _found.size() == _targets.size(); }

private:
    std::vector<int> _targets;
    std::vector<int> _found;
};

/// The cards of a board, lying face down on their cells of 128 units. The targets turn over and back once;
/// then each card that the player touches turns over for good, and says whether it was one of them. Reports
/// each card's result as a step, and the level's a second later: complete, or failed at the first wrong card.
class PlayGround : public Node {
public:
    static constexpr double CARD_SIZE = 128;

    void init(const Layout& layout);
    /// Turns every target over, or back.
    void show();
    void clearGame();

    const Layout& layout() const { return _layout; }
    const Pattern& pattern() const { return _pattern; }
    const FlipCard& card(int index) const { return *_cards.at(index); }

private:
    void build() override;
    FlipCard& addCard();
    void turn(FlipCard& card);
    void onTouch(int index);
    void onResult(bool found);

    Layout _layout;
    Pattern _pattern;
    std::vector<Ptr<FlipCard>> _cards;
    Ptr<Quad> _floor;
    Ptr<Node> _cardLayer;
    Scope _round{this};
};

}  // namespace velko::brainpatterns
