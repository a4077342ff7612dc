#pragma once

#include <array>
#include <optional>

#include "Pieces.h"
#include "Rules.h"
#include "app/view/base/BaseGame.h"

namespace velko::bontewinter {

/// The night sky with the earth and up to two moons joined by ladders: it lays a level out, walks the boy as
/// the rules say, runs the girl's mission and reports each delivery and the level's result.
class PlayGround : public Node {
public:
    static constexpr double MOON_GAP = 382;

    void init(const Level& level);

    const Round& round() const { return *_rules; }
    bool takesTaps() const { return _taking && !_kicking; }
    /// Where a tap puts the boy's goal at a place of the current world, in stage space.
    Point tapPoint(int quarter) const;
    const Node& ladder(int number) const { return *_ladders.at(number - 1); }
    /// Where the planets' layer lies and how large it shows them.
    struct Camera {
        Point offset;
        double scale = 1;

        bool operator==(const Camera&) const = default;
    };
    Camera camera() const { return {_space->position(), _space->scaleX()}; }
    /// Where the camera goes, or stands, for the world the boy is on.
    const Camera& cameraTarget() const { return _target; }
    /// What shows of a world and all that stands on it, with room for the boy to walk all round a moon, in
    /// the planets' layer.
    Rect worldExtent(World world) const;
    const Node& world(World world) const { return *_globes[static_cast<int>(world)].node; }
    /// The balls laid on a world, picked or not.
    const std::vector<Ptr<Image>>& balls(World world) const { return _globes[static_cast<int>(world)].balls; }
    const Node& boy() const { return *_boy; }
    const Node& girl() const { return *_girl; }

private:
    struct Globe {
        Ptr<Node> node;
        Ptr<Node> items;
        std::vector<Ptr<Image>> balls;
        std::vector<Ptr<Clip>> clouds;
        Ptr<Clip> reindeer;
    };

    void build() override;
    void addStars();
    void layOut(World world, Point center);
    void touched(World world, const Touch& touch);
    void climb(int ladder);
    void takeTouchesOn(World current);
    void showWorldsFrom(World current, Seconds fade);
    /// The earth as it is laid out; a moon whole below the dashboard together with its ladder, shrunk only as
    /// far as the screen's height asks, and the other moon, if any, beyond the side where there is room.
    Camera cameraOn(World world) const;
    void frame();
    void happen(Happening happening);
    void kick();
    void showMission();
    void endLevel(Result result, Seconds after);
    void launchMeteor();
    Globe& globe(World world) { return _globes[static_cast<int>(world)]; }
    Node& planet(World world) { return *globe(world).node; }

    const Level* _level = nullptr;
    std::optional<Round> _rules;
    std::array<Globe, WORLDS> _globes;
    std::array<Ptr<Image>, 2> _ladders;
    std::array<Ptr<Image>, 2> _lights;
    Ptr<Node> _space;
    Ptr<Boy> _boy;
    Ptr<Girl> _girl;
    Ptr<Quad> _veil;
    Ptr<Image> _meteor;
    std::vector<int> _startColumns, _endColumns;
    Point _spaceCenter;
    Camera _target;
    bool _taking = false;
    bool _kicking = false;
    Scope _busy{this};
};

}  // namespace velko::bontewinter
