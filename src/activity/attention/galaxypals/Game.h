#pragma once

#include "Cannon.h"
#include "FuelCell.h"
#include "SpaceShip.h"
#include "app/view/base/BaseGame.h"

namespace velko::galaxypals {

/// Sinks a row of ships toward the cannon, and flies one fuel rod at a time. The demo's ships stand still.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    /// Those that wait for fuel, from left to right.
    const std::vector<Ptr<SpaceShip>>& ships() const { return _ships; }
    /// Whether its number and the cannon's make the total.
    bool matches(const SpaceShip& ship) const {
        return ship.value() + _cannon->value() == _fuelCell->value();
    }
    bool canFire() const { return isPlaying() && !_fuelrod->visible(); }

private:
    void build() override;
    void addShip(int value);
    void onRotateCannon(Point toward);
    void update();
    void moveRod();
    void hit(Ptr<SpaceShip> ship);
    void sendOff(SpaceShip& ship);
    void rearrangeShips();
    void endLevel(Result result);

    Ptr<Cannon> _cannon;
    Ptr<FuelCell> _fuelCell;
    Ptr<Node> _fleet;  ///< the waiting ships, and those still flying off
    std::vector<Ptr<SpaceShip>> _ships;
    Ptr<Node> _fuelrod;  ///< visible while it flies
    Point _rodVelocity;
};

}  // namespace velko::galaxypals
