#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Scheduler.h"

namespace velko {

class Node;

/// A number of a node that can be tweened. A class with numbers of its own declares further ones.
struct Property {
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

extern const Property X, Y, SCALE_X, SCALE_Y, ROTATION, TURN, ALPHA, WIDTH, HEIGHT;

/// A circular path; the angles are radians, clockwise from +x.
struct Arc {
    Point center;
    double radius = 0;
    double from = 0;
    double to = 2 * PI;
};

/// Changes properties of a node over time. Made by `Scope::tween` and set up by chaining in that same
/// statement; assign the chain to a `Task` to keep a handle on it.
///
/// When it starts it reads its starting values and takes its properties away from running tweens of the same
/// node. A tween that is left with none ends there, without its `then`.
class Tween final : public ScheduledJob {
public:
    Tween(Node* target, Seconds duration);

    Tween& to(const Property& property, double value);
    Tween& by(const Property& property, double amount);
    /// Jumps to `value` at once and comes back to where the property is now.
    Tween& from(const Property& property, double value);
    Tween& moveTo(Point position) { return to(X, position.x).to(Y, position.y); }
    Tween& moveBy(Point offset) { return by(X, offset.x).by(Y, offset.y); }
    Tween& scaleTo(double scale) { return to(SCALE_X, scale).to(SCALE_Y, scale); }
    /// Moves along a path, given as the position at each progress from 0 to 1.
    Tween& along(std::function<Point(double progress)> path);
    Tween& along(const Arc& arc);

    Tween& delay(Seconds delay);
    /// The default is `ease::quadOut`.
    Tween& ease(Ease ease);
    /// Runs `times` times in all.
    Tween& repeat(int times = FOREVER);
    /// Like `repeat`, but every second run goes backward: by default, there and back.
    Tween& yoyo(int times = 2);

    Tween& onStart(Action action);
    Tween& onUpdate(std::function<void(double progress)> action);
    Tween& then(Action action);

    /// Ends all tweens of a node, started or delayed, where they are.
    static void killAll(const Node& target);
    static bool anyOn(const Node& target);

private:
    friend class Timeline;

    struct Track {
        const Property* property;
        std::function<double(double progress)> path;
        double amount = 0;
        bool relative = false;
        std::optional<double> start;
    };
    struct Plan {
        Node* target = nullptr;
        Seconds duration{};
        Seconds delay{};
        Ease ease = ease::quadOut;
        int runs = 1;
        bool yoyo = false;
        std::vector<Track> tracks;
        Action onStart;
        std::function<void(double)> onUpdate;
        Action then;
    };

    static std::vector<std::shared_ptr<Tween>> allOn(const Node& target);

    void onDue() override;
    void interpolate() override;
    void release() override;
    void start();
    void finishRun();
    void yieldTo(const Tween& newer);
    void apply(double share);

    Plan _plan;
    bool _isPattern = false;  ///< kept by a timeline to be copied, and never run
    int _run = -1;            ///< -1 until it starts
};

}  // namespace velko
