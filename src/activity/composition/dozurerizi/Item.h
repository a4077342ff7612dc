#pragma once

#include <vector>

#include "engine/display/Clip.h"

namespace velko::dozurerizi {

/// One frog: a body tinted with the colour of its kind, and eyes above it that keep their own colours. Its
/// origin is its feet. It shows one pose at a time, and starts idling.
class Item : public Node {
public:
    /// From a cell's centre to the feet of the frog on it.
    static constexpr double OFFSET_Y = 38;
    static constexpr double FPS = 24;
    /// Idle poses, dealt in turn to the frogs as they are made.
    static constexpr int IDLE_POSES = 4;

    explicit Item(int type) : _type(type) {}

    int type() const { return _type; }
    void idle();
    void jump();
    /// Sinks into the water and vanishes.
    void dig();
    void success();
    void correct();

private:
    void build() override;
    void show(std::vector<Texture> body, std::vector<Texture> eyes, Playback playback);

    int _type;
    int _idlePose = 1;
    Ptr<Clip> _body;
    Ptr<Clip> _eyes;
    Task _digging;
};

}  // namespace velko::dozurerizi
