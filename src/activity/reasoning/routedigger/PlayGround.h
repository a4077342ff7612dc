#pragma once

#include <array>
#include <optional>

#include "Level.h"
#include "Terrain.h"
#include "engine/display/Image.h"
#include "engine/display/PixelBuffer.h"
#include "engine/input/Touch.h"

namespace velko::routedigger {

inline constexpr double VELOCITY = 600;
inline constexpr double CELL_SIZE = 30;
inline constexpr double SUB_SIZE = 5;
inline constexpr double BOMB_RADIUS = 40;
inline constexpr double BALL_RADIUS = 32;
inline constexpr double HOLE_DEPTH = 40;
inline constexpr std::array<std::string_view, Level::MAX_BALLS> BALL_TYPES{"green", "blue", "red"};

/// The soil, the balls that fall through it and the holes that wait for them, in design units over the whole
/// screen. A finger wipes the soil away; the balls fall from the moment a level is built, whether or not it
/// takes touches yet. The level is won in the first frame in which every ball lies in the hole of its colour.
class PlayGround : public Node {
public:
    struct Listeners {
        /// In the frame of the goal.
        Action reached;
        /// 2 s after the goal, once the board has cleared itself.
        Action cleared;
    };

    explicit PlayGround(Listeners listeners) : _listeners(std::move(listeners)) {}

    void init(const Level& level);
    /// Takes all bodies out and stops the physics; the soil stays as it is until the next build.
    void clearGame();
    /// Wipes the soil away within `BOMB_RADIUS` of a point of this node.
    void dig(Point point);

    bool levelComplete() const { return _levelComplete; }
    bool isPlaying() const { return _isPlaying; }
    const std::vector<physics::BodyPtr>& balls() const { return _ballList; }
    /// Per hole: the box in which the lowest point of its ball must lie, right and bottom edges excluded.
    const std::vector<Rect>& seats() const { return _seatBounds; }
    const Terrain& terrain() const { return *_terrain; }
    const PixelBuffer& soil() const { return _canvas->buffer(); }
    physics::World& space() { return _space; }
    /// Whether each ball lies in its own hole now.
    bool ballsHome() const;

private:
    void build() override;
    /// Fresh soil everywhere, with a mark over the column of each ball where digging may start.
    void refillSoil(const Level& level);
    void addBalls(const Level& level);
    void addHoles(const Level& level);
    void addObstacles(const Level& level);
    void step();

    Listeners _listeners;
    physics::World _space{{.gravity = {0, VELOCITY}}};
    std::optional<Terrain> _terrain;
    Ptr<Image> _bg;
    Ptr<PixelImage> _canvas;
    Ptr<Node> _container;
    std::vector<physics::BodyPtr> _ballList;
    std::vector<Rect> _seatBounds;
    bool _isPlaying = false;
    bool _levelComplete = false;
    Scope _round{this};
};

}  // namespace velko::routedigger
