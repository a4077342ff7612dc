#pragma once

#include "engine/display/Node.h"

namespace velko {

/// The curtain at the end of a play. It closes as soon as it is made, and shields all under it from touches.
class GameoverPopup : public Node {
protected:
    void build() override;
};

}  // namespace velko
