#pragma once

#include "CarPark.h"
#include "engine/display/Node.h"

namespace velko::parkinglot {

/// The side of a cell, in design units.
inline constexpr int TILE_SIZE = 96;

/// The picture of one car, lying on its cells with its top left corner at the car's origin. The pictures are
/// drawn facing right, one cell high and a cell long for each cell of the car.
class Car : public Node {
public:
    Car(const Parked& parked, bool isMine);

    bool mycar() const { return _mycar; }

private:
    bool _mycar;
};

}  // namespace velko::parkinglot
