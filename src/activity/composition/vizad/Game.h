#pragma once

#include <optional>

#include "Cards.h"
#include "Problems.h"
#include "app/view/base/BaseGame.h"

namespace velko::vizad {

/// A basket on the left shows a number, four trays on the right show fruit; the player picks the two trays
/// that make the number. Each pair is judged at once and followed by the next problem.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals the next problem of the rotation; the level picks the fruit.
    void prepare(int level) override;

    const Problem& problem() const { return _problem; }
    const ProblemCard& basket() const { return *_basket; }
    const NumberCard& card(int slot) const { return *_cards.at(slot); }
    std::optional<int> selected() const { return _selected; }
    /// Where the basket and tray `slot` stand once they have flown in, in the game's own units.
    static Point basketPlace();
    static Point cardPlace(int slot);

private:
    void build() override;
    /// Flies the basket and the trays in; they may be picked while they fly.
    void init(int level) override;
    void press(int slot);
    void onSelectCard(int slot);
    void setSelected(std::optional<int> slot);
    void judge(int first, int second);
    void leave();

    Problems _problems{rng()};
    Problem _problem;
    Ptr<ProblemCard> _basket;
    std::array<Ptr<NumberCard>, NUM_EXAMPLES> _cards;
    std::optional<int> _selected;
};

}  // namespace velko::vizad
