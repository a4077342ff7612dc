#pragma once

#include "Flier.h"

namespace velko::insectcatcher {

/// The player's bird. It hovers until it is first steered, and never again.
class Bird : public Flier {
public:
    /// The prefixes of its clips, one for each colour.
    static std::vector<std::string_view> plumages() { return {"BirdBlue", "BirdGreen", "BirdRed"}; }
    /// In units a frame.
    static int speedAt(int level) { return INIT_SPEED + level - 1; }

    Bird() : Flier(plumages().front(), {.fps = FPS}) {}

    /// Heads for a point and beyond it. Its own centre is no direction, and changes nothing.
    void steer(Point toward, int level) {
        const Point way = toward - position();
        if (way != Point{}) _velocity = way.normalized() * (way.x == 0 ? INIT_SPEED : speedAt(level));
    }

private:
    static constexpr double FPS = 30;
};

}  // namespace velko::insectcatcher
