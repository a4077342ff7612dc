#pragma once

#include "Level.h"
#include "engine/physics/World.h"

namespace velko::zavidarid {

inline constexpr Size CUP_SIZE{96, 120};
inline constexpr Size BLOCK_SIZE{96, 8};
inline constexpr int WATER_RADIUS = 6;
inline constexpr int NUM_OF_PARTICLES = 150;

/// What may differ between two attempts at a level.
struct Site {
    int height = 0;
    int faucetX = 0;
    int cupX = 0;

    /// The cup stands on the bottom edge.
    Rect cup() const {
        return {cupX - CUP_SIZE.width / 2, height - CUP_SIZE.height, CUP_SIZE.width, CUP_SIZE.height};
    }
    Point centerOf(const Block& block) const;
};

/// One attempt at a level, in world units and without any display: the water in its reservoir above the top
/// edge, the cup, the obstacles, and the routes that the player draws between them.
class Waterworks {
public:
    Waterworks(const Level& level, const Site& site);

    const Site& site() const { return _site; }

    // A stroke becomes a wall when it ends. Its first point may lie anywhere.
    void beginStroke(Point point) { _coords = {point}; }
    /// Whether the point was taken. A stroke ends before a point on the cup, and with one in a stone area.
    bool extendStroke(Point point);
    void endStroke();

    /// Lets the water and the moving obstacles go.
    void open();
    bool isOpen() const { return !_stopper; }
    /// Advances by one frame.
    void step();

    /// The middles of the drops, but for those that are lost below the bottom edge.
    std::vector<Point> drops() const;
    /// In the order of the level's `kinetics`.
    const std::vector<physics::BodyPtr>& obstacles() const { return _kineticBodies; }
    /// Whether the water in the cup stands close to the brim.
    bool isFilled() const;

private:
    void addReservoir();
    void addCup();
    void addObstacle(const Kinetic& kinetic);

    Site _site;
    std::vector<Rect> _impassibles;
    physics::World _space;
    physics::BodyPtr _stopper;
    std::vector<physics::BodyPtr> _circleBodyList;
    std::vector<physics::BodyPtr> _kineticBodies;
    std::vector<Point> _coords;  ///< of the stroke under way
    int _framesShut = 0;
};

/// Whether drops cover enough of a line of test points, one unit apart, just under a cup's rim.
bool reachesBrim(const std::vector<Point>& drops, const Rect& cup);

}  // namespace velko::zavidarid
