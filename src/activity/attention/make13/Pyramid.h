#pragma once

#include "Card.h"

namespace velko::make13 {

/// The player has removed a pair or a king.
inline constexpr Event<> CARDS_REMOVED{"cards_removed"};

/// The cards of one deal, in the play and in the tutorial: they fly from the stock into a pyramid whose top
/// is at y 0, take touches, and fly away when they make 13.
class Pyramid : public Node {
public:
    /// A ring marks the stock's place, which is given by its top left corner.
    explicit Pyramid(Point stockPlace);

    /// Puts all cards of a new deal on the stock, the first on top.
    void stack(Solitaire solitaire);
    /// Marks on the cloth, under the cards, where a pyramid of so many rows comes to lie.
    void markPlaces(int rows);
    void deal();
    /// Turns the stock by the rules and slides the cards there. Returns how long that takes.
    Seconds turnStock(Point wastePlace);

    const Solitaire& solitaire() const { return _solitaire; }
    const Card& card(int index) const { return *_cards.at(index); }

private:
    void onTouch(int index);
    void flyAway(Card& card, bool leftward);
    void showSelection();
    /// Shades the pyramid's cards that others still cover.
    void showCovered();

    Point _stockPlace;
    Solitaire _solitaire;
    std::vector<Ptr<Card>> _cards;
};

}  // namespace velko::make13
