#pragma once

#include <array>

#include "PlayGround.h"

namespace velko::fourdiscs {

/// One game of four in a row against the computer per level, on a board centred below the dashboard, with a
/// "thinking" sign while the computer's disc falls.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// An empty board, the player to move, locked; level 0 is the tutorial's position.
    void prepare(int level) override;
    void clearGame() override { _playground->setTouchable(false); }
    void showHint() { _playground->showHint(); }
    void hideHint() { _playground->hideHint(); }

    const PlayGround& playground() const { return *_playground; }
    /// The discs of the level that has ended, the last included.
    int noTurns() const { return _playground->board().discs(); }
    bool showsThinking() const { return _thinking->visible(); }

private:
    void build() override;
    void init(int level) override;

    Ptr<PlayGround> _playground;
    Ptr<Node> _thinking;
    std::array<Ptr<Image>, 2> _beds;
};

}  // namespace velko::fourdiscs
