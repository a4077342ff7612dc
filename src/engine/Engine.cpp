/*
 * Builds, steps and tears down the one running engine, and backs the free functions through which
 * other modules reach it. Those go by `currentEngine`, which is set while an Engine exists, and
 * throw without one.
 */
#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.h"

namespace velko {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

// As the engine's first member, this throws before anything else is built; ~Presence does not run
// then, so the existing engine stays current.
Engine::Presence::Presence(Engine* engine) {
    if (currentEngine) throw std::logic_error("only one engine can exist at a time");
    currentEngine = engine;
}

Engine::Presence::~Presence() {
    currentEngine = nullptr;
}

Engine::Engine(Ports ports, Size stageSize)
    : _ports(std::move(ports)),
      _stageSize(stageSize),
      _random(_ports.seed),
      _stage(make<Node>()),
      _pointer(std::in_place, *_stage) {
    _stage->_isStage = true;
}

Engine::~Engine() {
    _stage->dispose();
    _scheduler.cancelAll();
    _pointer.reset();
    _stage.reset();
    // Must happen here, while the scheduler still exists: `_dropped` is declared before it and
    // would outlive it.
    destroyDropped();
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

Seconds engineTime() {
    return engine().scheduler().now();
}

Scheduler& engineScheduler() {
    return engine().scheduler();
}

const Ports& enginePorts() {
    return engine().ports();
}

const AssetManager* engineAssets() {
    return engine().assets();
}

void dropAfterFrame(Node* node) {
    engine()._dropped.emplace_back(node);
}

Random& rng() {
    return engine().random();
}

Audio& audio() {
    return engine().audio();
}

void Engine::step() {
    _pointer->dispatch();
    _scheduler.step();
    destroyDropped();
}

void Engine::advance(Seconds time) {
    // A part of a frame counts as a whole one, so 2.5 frames give 3; the small allowance keeps a
    // rounding error from turning 3.0000000001 into 4.
    const long frames = std::lround(std::ceil(time / FRAME_TIME - 1e-6));
    for (long frame = 0; frame < frames; ++frame) step();
}

Audio& Engine::audio() {
    if (!_ports.mixer) throw std::logic_error("the engine was given no mixer");
    if (!_audio) _audio = std::make_unique<Audio>(*_ports.mixer);
    return *_audio;
}

// A node that goes drops its children in turn.
void Engine::destroyDropped() {
    while (!_dropped.empty()) std::exchange(_dropped, {}).clear();
}

}  // namespace velko
