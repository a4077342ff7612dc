#pragma once

#include "Card.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"

namespace velko::lowestvalue {

/// The card pictures, dealt in turn to each card that is made, in the title, the tutorial and the play.
struct EggTextures {
    Ring<Texture> pictures{textures("thread_")};
};

/// Three to six cards in a 4 × 2 grid of slots, to be touched in the order that their signs tell.
class Game : public BaseGame {
public:
    /// Above the slots, for the dashboard.
    static constexpr double TOP_STRIP = DASHBOARD_BAND;

    using BaseGame::BaseGame;

    /// Hides the cards and draws the level; `init` deals it.
    void prepare(int level) override;

    const Deal& deal() const { return _deal; }
    /// The cards of this level, in the order dealt.
    std::vector<Card*> cards() const;
    /// The values still to be touched, the next first.
    const std::vector<int>& candidates() const { return _candidates; }

private:
    void build() override;
    void init(int level) override;
    void onSelectCard(Card& card);
    void onHideCard(Card& card);
    Point slotCenter(int slot) const;

    Deal _deal;
    std::vector<int> _candidates;
    std::vector<Ptr<Card>> _cards;
    Card* _prevCard = nullptr;
    bool _accepting = false;
    double _tileHeight = 0;
    Ptr<Node> _itemContainer;
};

}  // namespace velko::lowestvalue
