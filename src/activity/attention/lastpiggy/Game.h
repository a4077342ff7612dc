#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::lastpiggy {

inline constexpr int NO_LEVELS = 10;

/// The pen, the help bar, and the replay button, which gives the try up. It judges each move.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The demo has one level, the data file's sample.
    void prepare(int level) override;
    void init(int level) override;

    /// Whether a move has won or lost the try, and the result is still to be reported.
    bool isDeciding() const { return _verdict.active(); }
    const PlayGround& playground() const { return *_playground; }
    const Button& replayButton() const { return *_btnReplay; }

private:
    void build() override;
    void onPiggyMoved();

    std::vector<Level> _levels;
    Task _verdict;
    Ptr<PlayGround> _playground;
    Ptr<Button> _btnReplay;
    Ptr<Node> _helpLayer;
};

}  // namespace velko::lastpiggy
