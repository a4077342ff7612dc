#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace velko {

/// Turns what the window reports, in stage space, into touch events at the start of the next frame.
class Pointer {
public:
    explicit Pointer(Node& stage) : _stage(stage) {}

    void press(Point position) { _reports.push_back({Phase::began, position}); }
    void move(Point position);
    void release(Point position) { _reports.push_back({Phase::ended, position}); }
    /// The system took the touch away.
    void cancel() { _reports.push_back({Phase::cancelled, {}}); }
    void turnWheel(Point position, Point distance) { _reports.push_back({Phase::wheel, position, distance}); }

    /// Hands the touch under way to an ancestor of its target, as a list does when it starts to scroll. The
    /// nodes below that one see it cancelled.
    void takeOver(Node& ancestor);

    void dispatch();

private:
    enum class Phase { began, moved, ended, cancelled, wheel };
    struct Report {
        Phase phase;
        Point position;
        Point distance;
    };

    void cutIfShielded();
    void handle(const Report& report);
    void begin(Point position);
    void send(const Event<Touch>& event, Point position);
    void finish(const Event<Touch>& event, Point position);

    Node& _stage;
    std::vector<Report> _reports;
    std::shared_ptr<Node> _target;
    Touch _touch;
    Seconds _began{};
};

}  // namespace velko
