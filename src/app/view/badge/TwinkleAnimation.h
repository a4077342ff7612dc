#pragma once

#include "engine/display/Node.h"

namespace velko {

/// A sparkle that circles the node's origin, about once a second.
class TwinkleAnimation : public Node {
protected:
    void build() override;

private:
    double _angle = 0;
};

}  // namespace velko
