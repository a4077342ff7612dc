#pragma once

#include "engine/display/Clip.h"

namespace velko::darozuvari {

/// How far a picture that faces up is turned to face that way.
inline double rotationOf(Direction direction) {
    return static_cast<int>(turned(direction, 1)) * PI / 2;
}

/// The ladybug: it rests, or runs the way it was last sent, facing that way.
class Bug : public Node {
public:
    /// Turns and runs.
    void move(Direction direction);
    /// Rests, facing the way it ran.
    void stop();
    bool isRunning() const { return _run->visible(); }

private:
    void build() override;

    Ptr<Clip> _run;
    Ptr<Clip> _idle;
};

}  // namespace velko::darozuvari
