#pragma once

#include <deque>
#include <string_view>

#include "Fruit.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"
#include "engine/physics/World.h"

namespace velko::darud {

/// The walled box. Fruits hang one at a time above it; the player slides the hanging one sideways and lets
/// go. Two of a kind that touch become one of the next kind, reported as a step whose `score` is the type of
/// the pair. A fruit that stays above the deadline for five seconds ends the play with a failure.
class Game : public BaseGame {
public:
    static constexpr double WALL_THICKNESS = 16;
    /// The picture of the orchard's glowing lamps, for the whole screen from its bottom edge up.
    static constexpr std::string_view LIGHTS = "lights";
    /// The line that the box must stay under, along the dashboard's lower edge. The hanging fruit rests its
    /// top on it, clear of the dashboard.
    static constexpr double DEADLINE = 64;
    static constexpr Seconds DEADLINE_TIME = 5s;
    static constexpr Seconds UPGRADE_TIME = 0.2s;
    /// From the release to the fruit counting as dropped.
    static constexpr Seconds DROP_TIME = 2 * UPGRADE_TIME;
    /// The world stands still this long after a merge.
    static constexpr Seconds MERGE_PAUSE = UPGRADE_TIME / 2;
    static constexpr int NUM_LEVELS = 3;
    static constexpr double ELASTICITY = 0.1;
    static constexpr double FRICTION = 5;
    static constexpr physics::Material FRUIT_MATERIAL{
        .elasticity = ELASTICITY, .friction = FRICTION, .rollingFriction = FRICTION};
    /// The first fruits of the tutorial's demo, so that its tasks can be done at once.
    static constexpr std::array DEMO_TYPES{1, 1, 2, 2, 1, 1, 2, 2};

    using BaseGame::BaseGame;

    /// A new world for the stage; the stages follow one another from there.
    void prepare(int stage) override;
    void clearGame() override;

    /// The largest type, the watermelon.
    int types() const { return std::ssize(_pictures); }
    int stage() const { return _stage; }
    const std::deque<int>& queue() const { return _queue; }
    /// The fruits that were let go, in that order.
    const std::vector<Ptr<Fruit>>& fruits() const { return _fruits; }
    /// Null between a drop and the next fruit.
    const Fruit* hanging() const { return _hanging.get(); }
    /// Whether a touch would move the hanging fruit now.
    bool canAim() const { return _aiming && worldRuns(); }
    bool watchRunning() const { return _watch.active(); }
    bool hasEnded() const { return _ended; }
    /// The hanging fruit's centre stays between these.
    std::pair<double, double> aimLimits() const;

    /// What starts the watch: a dropped fruit whose circle reaches above the deadline.
    static bool isOverTheLine(const Fruit& fruit);
    /// What ends the play when the watch runs out: a dropped fruit whose picture, which stands taller when
    /// turned, reaches above the deadline.
    static bool showsOverTheLine(const Fruit& fruit);
    /// The queue of a stage, in type order before it is shuffled.
    static std::vector<int> stageTypes(int stage);
    /// A world as the box is prepared: its gravity and its walls, and no fruit yet.
    static physics::World emptyBox();

private:
    void build() override;
    void init(int stage) override;
    void buildWalls();
    void fillQueue();
    void hangNext();
    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void release();
    void stepWorld();
    void markPair(const physics::Body& a, const physics::Body& b);
    void merge();
    void watchDeadline();
    void expire();
    void blink();
    Ptr<Fruit> fruitOf(const physics::Body& body) const;
    bool worldRuns() const { return isPlaying() && !_paused && !_ended; }

    std::vector<Texture> _pictures = textures("fruit_");
    physics::World _world;
    Ptr<Node> _fruitLayer;
    Ptr<Quad> _warning;
    int _stage = 1;
    std::deque<int> _queue;
    std::vector<Ptr<Fruit>> _fruits;
    Ptr<Fruit> _hanging;
    bool _aiming = false;
    double _touchX = 0;
    /// The fruit that grows and the fruit that goes.
    std::optional<std::pair<Ptr<Fruit>, Ptr<Fruit>>> _pair;
    bool _paused = false;
    /// Once the deadline has ended the play, nothing starts the world again.
    bool _ended = false;
    Task _watch;
    Task _blink;
    Scope _play{this};
};

}  // namespace velko::darud
