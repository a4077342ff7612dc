#pragma once

#include <vector>

namespace velko {

/// The rules of a memory game in which sets of equal cards are turned up one card at a time. Cards are known
/// by their place, from 0.
class MatchBoard {
public:
    enum class Outcome {
        ignored,  ///< the card was face up already
        picked,   ///< it begins or continues a set
        matched,  ///< it completes a set, which stays face up
        wrong,    ///< it is of another kind; the attempt stays face up until it is concealed
    };
    struct Move {
        Outcome outcome;
        /// The cards of an attempt that has ended, this one included.
        std::vector<int> attempt;
    };

    MatchBoard() = default;
    /// One set of each kind, shuffled and face up.
    MatchBoard(int kinds, int setSize);

    int size() const { return static_cast<int>(_cards.size()); }
    int type(int card) const { return _cards.at(card).type; }
    bool isFaceDown(int card) const { return _cards.at(card).faceDown; }
    /// The set being collected.
    const std::vector<int>& selection() const { return _selection; }
    /// Wrong cards that still lie face up do not count.
    bool isCleared() const { return _matched == size(); }

    void conceal(int card) { _cards.at(card).faceDown = true; }
    Move turnUp(int card);

private:
    struct Card {
        int type;
        bool faceDown = false;
    };

    std::vector<Card> _cards;
    std::vector<int> _selection;
    int _setSize = 0;
    int _matched = 0;
};

}  // namespace velko
