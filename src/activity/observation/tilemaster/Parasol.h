#pragma once

#include <vector>

#include "engine/display/Image.h"
#include "engine/physics/Body.h"

namespace velko::tilemaster {

/// A beach parasol seen from above, centred on its position: eight wedges in the colours of its kind under
/// its ribs, and a glow that shows while it is picked.
class Parasol : public Node {
public:
    static constexpr int NO_FACES = 8;
    static constexpr double RADIUS = 64;

    explicit Parasol(int type) : type(type) {}

    /// Wedge i takes colour i mod the number of colours.
    void init(const std::vector<Color>& colors);
    void select() { _glow->setVisible(true); }
    void deselect() { _glow->setVisible(false); }
    bool selected() const { return _glow->visible(); }

    /// Its kind.
    const int type;
    /// While it is in the world.
    physics::BodyPtr body;

private:
    void build() override;

    Ptr<Image> _glow;
    std::vector<Ptr<Image>> _wedges;
};

}  // namespace velko::tilemaster
