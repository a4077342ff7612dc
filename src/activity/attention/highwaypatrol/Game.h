#pragma once

#include "Landscape.h"
#include "TrafficLights.h"
#include "app/view/base/BaseGame.h"
#include "engine/assets/AssetManager.h"

namespace velko::highwaypatrol {

/// Drives the truck, which a tap on either side of it steers. Each rock cleared is a right step and each cone
/// hit a wrong one; there are no levels.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Brings the truck to a stand. The road and what is on it carry over.
    void prepare(int level) override;

    /// For the tutorial: lights the sign for the first item in the queue, ahead of its time.
    void showLane() { _trafficLights->show(_patrol.queued().lane); }
    void hideLane() { _trafficLights->hide(); }

    const Patrol& patrol() const { return _patrol; }

private:
    void build() override;
    void steerToward(double x);
    void update();

    Road _road{scaledHeight()};
    Patrol _patrol{static_cast<int>(textures(ROCK_PICTURES).size())};
    Ptr<Landscape> _landscape;
    Ptr<TrafficLights> _trafficLights;
};

}  // namespace velko::highwaypatrol
