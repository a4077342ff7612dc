/*
 * Deals shuffled sets and judges each card turned up against the first of the current attempt.
 */
#include "activity/common/MatchBoard.h"

#include "engine/Random.h"

namespace velko {

MatchBoard::MatchBoard(int kinds, int setSize) : _setSize(setSize) {
    // With sets of two, cards 0 to 5 get types 0, 0, 1, 1, 2, 2 before the shuffle.
    for (int card = 0; card < kinds * setSize; ++card) _cards.push_back({card / setSize});
    rng().shuffle(_cards);
}

MatchBoard::Move MatchBoard::turnUp(int card) {
    if (!std::exchange(_cards.at(card).faceDown, false)) return {Outcome::ignored};
    _selection.push_back(card);
    // The first card is compared with itself and passes. A wrong one empties the selection, so the
    // next card begins a new attempt.
    if (type(card) != type(_selection.front())) return {Outcome::wrong, std::exchange(_selection, {})};
    if (std::ssize(_selection) < _setSize) return {Outcome::picked};
    _matched += _setSize;
    return {Outcome::matched, std::exchange(_selection, {})};
}

}  // namespace velko
