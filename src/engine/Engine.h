#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Ambient.h"
#include "engine/Random.h"
#include "engine/display/Node.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/ports/Ports.h"

namespace velko {

class AssetManager;
class Audio;

// The window sends these through the engine.
/// The window came back to the foreground.
inline constexpr Event<> ACTIVATE{"activate"};
/// The window was minimised; no frames run until it is back.
inline constexpr Event<> DEACTIVATE{"deactivate"};
inline constexpr Event<> BACK_KEY{"back_key"};

/// The display tree with its clock, input and ports. One exists at a time, and nodes live only while it does.
/// A window, or a test, calls `step` once for every frame.
class Engine : public EventSource {
public:
    /// `stageSize` is in design units and never changes; a window scales the stage to fit.
    Engine(Ports ports, Size stageSize);
    ~Engine();

    static Engine& current();

    /// One frame of logic: touches, timed things, frame handlers; then the nodes dropped meanwhile go.
    void step();
    /// Whole frames, until `time` has passed.
    void advance(Seconds time);
    /// Destroys the nodes dropped since the last frame. Never call it from within a frame.
    void destroyDropped();

    /// The root of the tree. Its `revision` tells whether there is anything new to draw.
    Node& stage() { return *_stage; }
    Size stageSize() const { return _stageSize; }

    const Ports& ports() const { return _ports; }
    Scheduler& scheduler() { return _scheduler; }
    Pointer& pointer() { return *_pointer; }
    Keyboard& keyboard() { return _keyboard; }
    Random& random() { return _random; }
    Audio& audio();

    /// Where pictures and sounds are looked up by name; null for nowhere.
    const AssetManager* assets() const { return _assets; }
    void setAssets(const AssetManager* assets) { _assets = assets; }

private:
    friend void dropAfterFrame(Node* node);

    /// Makes the engine the current one for as long as any other member lives.
    struct Presence {
        explicit Presence(Engine* engine);
        ~Presence();
    };

    Presence _presence{this};
    Ports _ports;
    Size _stageSize;
    Random _random;
    std::vector<std::unique_ptr<Node>> _dropped;
    Scheduler _scheduler;
    std::unique_ptr<Audio> _audio;
    Ptr<Node> _stage;
    std::optional<Pointer> _pointer;
    Keyboard _keyboard;
    const AssetManager* _assets = nullptr;
};

inline Engine& engine() {
    return Engine::current();
}

inline WallTime wallTime() {
    return engine().ports().wallClock();
}

inline Rect stageRect() {
    return {{}, engine().stageSize()};
}
/// The height of the stage, in whole design units.
inline int scaledHeight() {
    return static_cast<int>(engine().stageSize().height);
}
/// In whole units.
inline Point stageCenter() {
    const Point center = stageRect().center();
    return {std::floor(center.x), std::floor(center.y)};
}

}  // namespace velko
