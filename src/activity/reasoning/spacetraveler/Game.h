#pragma once

#include <optional>

#include "Planet.h"
#include "app/view/base/BaseGame.h"

namespace velko::spacetraveler {

/// The ship, nose to the right, with its trail.
class SpaceShip : public Node {
private:
    void build() override;
};

/// A ship rests on a planet; a touch sends it on a straight flight of 15 frames to the centre of the next
/// planet, through the comets that circle it. Through them, it lands and the view moves on one planet; into
/// one, it bounces back off the screen and the level is tried again.
class Game : public BaseGame {
public:
    enum class Status { stationary, flying, breakaway };

    static constexpr double START_X = 250;
    static constexpr double TARGET_X = 750;
    static constexpr double NEXT_X = 1250;
    static constexpr double TEMP_X = 1750;
    static constexpr int SPEED = 15;

    using BaseGame::BaseGame;

    /// Puts the ship back on its planet; the first call, and the first after `clearGame`, makes the planets.
    void prepare(int level) override;
    /// Forgets all planets but the one the ship stands on.
    void clearGame() override;

    Status status() const { return _status; }
    const Planet& startPlanet() const { return *_startPlanet; }
    const Planet& targetPlanet() const { return *_targetPlanet; }
    const SpaceShip& spaceship() const { return *_spaceship; }
    /// The heading a launch now would take, and the step a frame, in the game's space.
    double launchHeading() const;
    Point launchStep() const;
    /// The ship picture's width as it lies at that heading.
    double shipWidth(double heading) const;
    /// The point that meets the comets, ahead of the ship's centre, for a ship at `centre` heading so.
    Point nosePoint(Point centre, double heading) const;

private:
    void build() override;
    void init(int level) override;
    void launchSpaceship();
    void onEnterFrame();
    bool hitsComet() const;
    void bounce();
    void prepareNextLevel();
    void shiftPlanets();
    void notifyLevelEnd();
    void checkForLevelEnd();

    int _level = 1;
    Status _status = Status::stationary;
    /// Where the ship comes to rest while the view moves on one planet.
    std::optional<Point> _shiftTo;
    double _incline = 0;
    Point _step;
    int _counter = 0;
    Point _shipPoint;
    Ptr<Node> _planetLayer;
    Ptr<Planet> _startPlanet;
    Ptr<Planet> _targetPlanet;
    Ptr<Planet> _nextPlanet;
    Ptr<Planet> _tempPlanet;
    Ptr<SpaceShip> _spaceship;
};

}  // namespace velko::spacetraveler
