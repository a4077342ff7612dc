#pragma once

#include <deque>

#include "LawnBlock.h"
#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::eightsquare {

inline constexpr int BLOCKS_PER_LEVEL = 3;

/// Deals grass plates three at a time beside the plot, lets the player drag them onto it, clears every full
/// row and column, and reports the end when no waiting plate fits anywhere. It reports each clear with its
/// number of cells as the score, and each plate dropped where it does not fit.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals the next set, not yet shown, in place of any plates still waiting; the plot keeps its grass.
    void prepare(int level) override;
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }
    /// The plates waiting to be laid, in the order in which they were dealt.
    const std::vector<Ptr<LawnBlock>>& blocks() const { return _currBlocks; }
    /// The plate numbers still to come, the next first; after the last they come round again.
    const std::deque<int>& candidates() const { return _candidates; }
    bool isWarning() const { return _warning->visible(); }

private:
    void build() override;
    void init(int level) override;
    void createBlocks();
    void placeBlocks();
    void pick(LawnBlock& block);
    void drop(LawnBlock& block);
    void checkComplete();
    void checkPlaceable();
    void showWarning();

    std::vector<Turf> _blockCoords;
    /// Plate numbers; the next at the front goes to the back when it is dealt.
    std::deque<int> _candidates;
    std::vector<Ptr<LawnBlock>> _currBlocks;
    Ptr<PlayGround> _playground;
    Ptr<Node> _blockLayer;
    Ptr<Node> _warning;
    Scope _round{this};
};

}  // namespace velko::eightsquare
