#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::make13 {

/// The sum of a pair, and the value of a king.
inline constexpr int VALUES = 13;
/// Of the full pyramid.
inline constexpr int ROWS = 7;

enum class Suit { heart, spade, diamond, clover };

struct Face {
    Suit suit;
    int value;

    bool operator==(const Face&) const = default;
};

/// All 52 cards in an order to deal: the pyramid gets the kings and one card of each pair, the stock the
/// other.
std::vector<Face> shuffleDeck(Random& random);

/// One deal and its rules. A card is known by its index in the order dealt: first come those of the pyramid,
/// row by row from the top, and then those of the stock, from its top.
class Solitaire {
public:
    Solitaire() = default;
    Solitaire(std::vector<Face> order, int rows);

    const std::vector<Face>& faces() const { return _faces; }
    /// How many cards were dealt to the pyramid.
    int pyramidSize() const { return static_cast<int>(_inPyramid.size()); }
    /// The place of a pyramid card; row n has the columns 0 to n.
    static Cell placeOf(int card);
    // The top card of a pile is its last.
    const std::vector<int>& stock() const { return _stock; }
    const std::vector<int>& waste() const { return _waste; }
    std::optional<int> selected() const { return _selected; }

    /// Whether it is on top of a pile, or in the pyramid with no card over it.
    bool isFree(int card) const;
    bool isPyramidEmpty() const;

    /// Returns the cards that this removes: none, a king, or a pair with the one selected earlier first.
    std::vector<int> touch(int card);
    /// Moves the stock's top card onto the waste, or else turns the whole waste over into the stock.
    void turnStock();

    /// Whether it still lies in the pyramid.
    bool isInPyramid(int card) const { return card < pyramidSize() && _inPyramid[card]; }

private:
    std::vector<int> remove(std::vector<int> cards);

    std::vector<Face> _faces;
    std::vector<bool> _inPyramid;
    std::vector<int> _stock;
    std::vector<int> _waste;
    std::optional<int> _selected;
};

}  // namespace velko::make13
