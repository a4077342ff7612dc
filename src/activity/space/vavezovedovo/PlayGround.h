#pragma once

#include <deque>
#include <optional>

#include "Level.h"
#include "Pieces.h"
#include "engine/display/Shape.h"
#include "engine/skeleton/Armature.h"

namespace velko::vavezovedovo {

/// The sea with its islands: the player turns the cannon by dragging up or down and fires on release. A ball
/// that reaches an animal sends it up under a balloon, and the level ends when the last balloon is gone.
/// It sends `UPDATE_SCORE` for each rescue and `LEVEL_COMPLETE` at the end of a level.
class PlayGround : public Node {
public:
    /// The sky with the far shore along a sea line at `seaTop`, scaled by `scale` as its height.
    static void paintSky(Node& picture, double seaTop, double scale = 1);

    /// The tutorial's far scenery, behind the clouds and left of where any island or balloon comes.
    void addTutorialScenery();
    /// Takes away the rainbow of the tutorial's first scene, before anything rises where it arched.
    void clearFirstSceneSky();
    /// Lays a level out: its islands, trees, animals and fish.
    void init(const Level& level);
    /// One frame of everything that moves.
    void update();
    /// Holds the animals still, or lets them move again.
    void setRunning(bool running);
    /// Takes away the level, and whatever is in the air.
    void clearGame();

    const Cannon& cannon() const { return *_cannon; }
    /// Shots that rescued nobody in the level.
    int misses() const { return _totalLaunch - _params.targets; }
    int totalLaunch() const { return _totalLaunch; }
    bool ballInFlight() const { return _ball.has_value(); }
    bool balloonRising() const { return _passenger != nullptr; }
    int animalsLeft() const { return static_cast<int>(_targets.size()); }
    /// What a ball fired now would meet.
    Sea sea() const;
    double ballSide() const;
    const Node& ballImage() const { return *_ballImage; }

private:
    void build() override;
    void buildSea();
    void buildClouds();
    void addIslands();
    void addAnimal(const Image& island);
    void addFishes();
    void aim(const Point& movement, const Point& finger);
    void drawTrajectory();
    void shootCannonBall();
    void flyBall();
    void rescue(int target);
    void riseBalloon();
    void removeBall();
    void removeBalloon();
    void backToAiming();
    void ripple();
    std::vector<Point> targetPoints() const;

    Level _params;
    int _totalLaunch = 0;
    bool _running = false;

    Ptr<Node> _cloudLayer;
    Ptr<Image> _rainbow;
    Ptr<Node> _levelLayer;
    Ptr<Shape> _preview;
    Ptr<Node> _ballLayer;
    Ptr<Cannon> _cannon;
    Ptr<Shape> _waves;

    std::vector<Ptr<Cloud>> _clouds;
    std::deque<Ptr<Tree>> _treePool;
    std::vector<Ptr<Tree>> _trees;
    std::deque<Ptr<Armature>> _targetPool;
    std::vector<Ptr<Armature>> _targets;
    Ptr<Fish> _hero;
    Ptr<Fish> _shark;
    std::vector<Ptr<Fish>> _fishes;

    Ptr<Image> _ballImage;
    std::optional<CannonBall> _ball;
    Ptr<Node> _balloon;
    Ptr<Armature> _passenger;
};

}  // namespace velko::vavezovedovo
