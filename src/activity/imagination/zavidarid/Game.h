#pragma once

#include "Faucet.h"
#include "Pipework.h"
#include "WaterLayer.h"
#include "Waterworks.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"

namespace velko::zavidarid {

/// Shows one attempt at a level: the player draws lines, and then opens the faucet. A filled cup is a success
/// and the Retry button a failure; either is reported a second later, and the board is emptied soon after.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The places of the faucet and the cup are drawn anew each time.
    void prepare(int level) override;
    void init(int level) override;
    void stop() override { clearGame(); }
    void clearGame() override;

    int level() const { return _level; }
    const std::vector<Level>& levels() const { return _levels; }
    /// Only from `prepare` until the board is emptied.
    const Waterworks& waterworks() const { return _waterworks.value(); }
    const Faucet& faucet() const { return *_faucet; }
    const Button& retryButton() const { return *_btnRetry; }
    /// Where a point of the world, in world units, shows on the stage.
    Point onStage(Point inWorld) const { return _itemContainer->toStage(inWorld * CANVAS_SCALE); }

private:
    void build() override;
    void addStones(const Level& level);
    void addDrawingSurface();
    void addFaucet();
    void addObstacles(const Level& level);
    void extendStroke(const Touch& touch);
    void openFaucet();
    void flow();
    void settle(Result result);

    std::vector<Level> _levels;
    int _level = 0;
    std::optional<Waterworks> _waterworks;
    bool _levelComplete = false;

    Ptr<Node> _itemContainer;
    Ptr<WaterLayer> _drawCanvas;
    Ptr<Pipework> _currPath;
    Ptr<Node> _routeCanvas;
    Ptr<Faucet> _faucet;
    Ptr<Button> _btnRetry;
};

}  // namespace velko::zavidarid
