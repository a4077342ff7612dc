#pragma once

#include <string>
#include <vector>

#include "activity/common/MatchBoard.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/display/FlipCard.h"
#include "engine/display/Texture.h"

namespace velko {

/// A card was tapped, with this outcome.
inline constexpr Event<MatchBoard::Outcome> CARD_TAPPED{"card_tapped"};
/// A set was completed; the payload is its picture.
inline constexpr Event<Texture> SET_MATCHED{"set_matched"};

/// Shows a `MatchBoard` as rows of flip cards and plays it by taps. It bubbles `UPDATE_SCORE` for each
/// attempt, and `LEVEL_COMPLETE` when it is cleared, upon which it lifts away. Its origin is the first card's
/// corner.
class MatchTable : public Node {
public:
    static constexpr double PADDING = 20;
    static constexpr Seconds FLIP_TIME = 0.5s;
    static constexpr Seconds REVEAL_TIME = 2s;

    struct Layout {
        int cols;
        int rows;
        int setSize = 2;
    };

    /// `back` names the picture on the cards' backs.
    MatchTable(Size cardSize, std::string back) : _cardSize(cardSize), _back(std::move(back)) {}

    /// Lays new cards out face up. Kind k shows picture k; too few pictures throw a `DataError`.
    void deal(const Layout& layout, const std::vector<Texture>& pictures);
    /// Falls into place from above, fading in.
    void dropTo(Point spot);
    /// Lets the player look for `REVEAL_TIME`, and then turns all cards face down.
    void start();
    void clearGame();

    const MatchBoard& board() const { return _board; }
    FlipCard& card(int index) const { return *_cards.at(index); }

private:
    void addCard(int index, int cols);
    void onCardTapped(int index);
    void conceal(int index);
    void turn(int index);
    void finish();

    Size _cardSize;
    std::string _back;
    MatchBoard _board;
    std::vector<Texture> _pictures;
    std::vector<Ptr<FlipCard>> _cards;
    Scope _dealScope{this};
};

/// The tutorial of a game on a `MatchTable`: look at the cards, clear them, play.
std::vector<Scene> matchScenes(BaseInstruction& tutorial);

}  // namespace velko
