#pragma once

#include "engine/display/Clip.h"

namespace velko::zorurizu {

/// The kitty: one looping clip for standing still and one for each way it walks, centred on its origin.
class Cat : public Node {
public:
    enum class Facing { idle, forward, backward, left, right };

    Facing direction() const { return _direction; }
    /// Shows that way's clip from its first frame, even when the cat already faced so.
    void setDirection(Facing direction);

private:
    void build() override;

    std::array<Ptr<Clip>, 5> _clips;
    Facing _direction = Facing::idle;
};

}  // namespace velko::zorurizu
