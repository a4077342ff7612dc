#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/physics/Body.h"

namespace velko::fluffycuddlies {

/// A round fruit, centred on its position.
class Fruit : public Image {
public:
    static constexpr double RADIUS = 48;

    explicit Fruit(int type) : Image(textures("fruit_").at(type)), _type(type) { setAnchor(CENTER); }

    /// Its kind, which is the number of its picture.
    int type() const { return _type; }
    void select() { setFilter(GLOW); }
    void deselect() { setFilter(std::nullopt); }

    /// While it lies in the pile.
    physics::BodyPtr body;

private:
    static constexpr Filter GLOW = Filter::glow(0x008000, 14);

    int _type;
};

using Fruits = std::vector<Ptr<Fruit>>;

}  // namespace velko::fluffycuddlies
