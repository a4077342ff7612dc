#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::dotsboxes {

/// Dots and boxes against the computer, beside a column of three markers, one a board size won.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Builds the level's board, fitted below the dashboard; the player draws first.
    void prepare(int level) override;
    /// Leaves the markers unmarked.
    void clearGame() override;

    const PlayGround& playground() const { return *_playground; }
    /// The player's boxes less the computer's.
    int lead() const { return _playground->playerScore() - _playground->aiScore(); }
    bool isThinking() const { return _thinking->visible(); }
    bool markerDone(int index) const { return _done.at(index); }

private:
    void build() override;
    void init(int level) override;
    void completeMarker();

    int _level = 1;
    Ptr<PlayGround> _playground;
    std::vector<Ptr<Image>> _trials;
    std::vector<bool> _done;
    Ptr<Node> _thinking;
};

}  // namespace velko::dotsboxes
