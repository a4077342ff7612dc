#pragma once

#include "engine/display/Node.h"

namespace velko {

/// The ten colours of the BPI, from 10 at the left to 1 at the right, laid over a range of z.
class NDBPIBar : public Node {
public:
    NDBPIBar(Size size, double startZ, double endZ);
};

}  // namespace velko
