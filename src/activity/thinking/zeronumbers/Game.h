#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::zeronumbers {

/// A board of numbers to sweep away, fitted below the dashboard, and a button that lays it out again.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Lays the level out, open for sweeps.
    void prepare(int level) override;

    const PlayGround& playground() const { return *_playground; }
    const Button& replayButton() const { return *_btnReplay; }
    /// The rug under the board.
    const Image& mat() const { return *_mat; }

private:
    void build() override;
    void init(int level) override;
    void onReplay();

    std::vector<Level> _levels;
    int _level = 1;
    Ptr<Image> _mat;  ///< the rug under the board; it takes no touches
    Ptr<PlayGround> _playground;
    Ptr<Button> _btnReplay;
};

}  // namespace velko::zeronumbers
