#pragma once

#include <array>
#include <vector>

#include "engine/display/Image.h"
#include "engine/physics/Body.h"

namespace velko::darud {

/// One round fruit, centred on its position. Its picture is exactly as wide and as tall as its circle.
class Fruit : public Image {
public:
    /// By type, from 1.
    static constexpr std::array RADII{48.0, 64.0, 96.0, 128.0, 160.0, 192.0, 224.0};

    /// `pictures` holds one texture a type, in type order, and outlives the fruit.
    Fruit(const std::vector<Texture>& pictures, int type);

    int type() const { return _type; }
    double radius() const { return RADII.at(_type - 1); }
    /// Becomes the next larger kind.
    void upgrade();

    /// Set when it is let go.
    physics::BodyPtr body;
    /// From 0.4 s after it was let go: from then on it counts toward the deadline.
    bool isDropped = false;

private:
    const std::vector<Texture>& _pictures;
    int _type;
};

}  // namespace velko::darud
