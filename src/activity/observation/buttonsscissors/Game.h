#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::buttonsscissors {

/// The jeans of a level, dealt from its group of layouts, and the Replay button, which gives the layout up.
/// It reports the level as a success when the last button is cut and as a failure at each Replay; it knows
/// nothing of score or time.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals one layout of the level's group at random, and fits the jeans below the dashboard. Levels past
    /// the last group deal from the last.
    void prepare(int level) override;

    const PlayGround& playground() const { return *_playground; }
    const Button& replayButton() const { return *_btnReplay; }

private:
    void build() override;
    void onCleared();

    std::vector<std::vector<Layout>> _layouts;
    /// Sewing things on the seat below the jeans, where a tall screen leaves room for them.
    Ptr<Image> _things;
    Ptr<PlayGround> _playground;
    Ptr<Button> _btnReplay;
};

}  // namespace velko::buttonsscissors
