/*
 * Shows a flight as a moving clip: each update advances the flight one step and copies its pose to
 * the node, so init, which creates the flight, must come first.
 */
#include "Bee.h"

#include "engine/Engine.h"

namespace velko::feedingbee {

Bee::Bee(std::string_view frames, Random& random)
    : Clip(frames, Playback{.fps = FRAME_RATE}), _random(random) {}

void Bee::build() {
    Clip::build();
    setAnchor(CENTER);
}

void Bee::init() {
    _flight.emplace(_random, scaledHeight());
    show();
}

void Bee::update() {
    _flight->step();
    show();
}

void Bee::show() {
    setPosition(_flight->pose().at);
    setRotation(_flight->pose().rotation);
}

}  // namespace velko::feedingbee
