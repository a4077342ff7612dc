#pragma once

#include "engine/display/Shape.h"

namespace velko::zavidarid {

/// The lines that the player draws, laid as white pipe: a dark casing, the white run with a shaded underside,
/// and a coupling every so often along it.
class Pipework : public Node {
public:
    /// The next piece starts a new pipe.
    void begin() { _run = 0; }
    /// Lays pipe from one point to the next, in this node's units.
    void extend(Point from, Point to);

private:
    void build() override;

    double _run = 0;  ///< laid since the last coupling
    // Each layer lies under the next in full, so that the joins between pieces do not show.
    Ptr<Shape> _casing;
    Ptr<Shape> _pipe;
    Ptr<Shape> _trim;
};

}  // namespace velko::zavidarid
