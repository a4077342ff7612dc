#pragma once

#include "Lawn.h"
#include "engine/display/Node.h"

namespace velko::eightsquare {

/// A grass plate: a turf tile for each of its cells, its position the top-left corner of its rows.
class LawnBlock : public Node {
public:
    LawnBlock(int type, Turf turf) : _type(type), _turf(std::move(turf)) {}

    /// The plate's number, from 1.
    int type() const { return _type; }
    const Turf& turf() const { return _turf; }
    /// Where it waits to be picked up.
    Point origin() const { return _origin; }
    void setOrigin(Point origin) { _origin = origin; }
    Size size() const;

private:
    void build() override;

    int _type;
    Turf _turf;
    Point _origin;
};

}  // namespace velko::eightsquare
