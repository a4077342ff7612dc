#pragma once

#include "PlayGround.h"
#include "engine/ui/Button.h"

namespace velko::zadiz {

/// Deals the pieces one at a time, each with a few seconds of its own, and counts the loops that a level
/// asks for: level n asks for n.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Empties the board only at level 1: track settled in one level stays for the next.
    void prepare(int level) override;
    void clearGame() override { _timer.cancel(); }

    int noLoops() const { return _noLoops; }
    /// Of the current piece.
    int remainedTime() const { return _remainedTime; }
    const PlayGround& playground() const { return *_playground; }
    const Button& rotateButton() const { return *_rotate; }
    const Button& placeButton() const { return *_place; }

private:
    void build() override;
    void init(int level) override;
    void createCandidates();
    void createBlock();
    void tick();
    void placeByPlayer();
    void onLoopSuccess(const LoopResult& loop);

    int _level = 1;
    int _noLoops = 0;
    int _timeLimit = 0;
    int _remainedTime = 0;
    /// The kinds still to deal, the next at the back.
    std::vector<int> _candidates;
    Task _timer;
    Ptr<PlayGround> _playground;
    Ptr<Button> _rotate;
    Ptr<Button> _place;
    Ptr<Node> _ready;
};

}  // namespace velko::zadiz
