#pragma once

#include "Fish.h"
#include "activity/common/SwipeArrow.h"
#include "app/view/base/BaseGame.h"

namespace velko::arrowswipe {

/// Fills the screen with a drifting school and judges one swipe for each board.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The demo's levels 1 to 3 are one board of each kind; in play the boards come in a shuffled ring.
    void prepare(int level) override;
    void clearGame() override { _arrow->hide(); }

    const Board& board() const { return _board; }

private:
    void build() override;
    void init(int level) override;
    void drift();
    void judge(Direction swipe);

    Ring<Board> _boards{rng().shuffled(Board::all())};
    Board _board{};
    Ptr<Node> _school;
    std::vector<Ptr<Fish>> _fishes;
    Ptr<SwipeArrow> _arrow;
};

}  // namespace velko::arrowswipe
