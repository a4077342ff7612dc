#pragma once

#include <optional>

#include "Car.h"
#include "CarPark.h"
#include "engine/input/Touch.h"

namespace velko::parkinglot {

/// Shows a car park inside its wall, and slides the car that the player drags. When the player's car has
/// its front in the gap of the right wall, the car park takes no more touches and bubbles a success.
class PlayGround : public Node {
public:
    static constexpr int WALL_SIZE = 16;

    /// Builds the car park, untouchable, in place of what was there. Its origin is the outer top left corner
    /// of the wall, so that its bounds take in the wall and the exit.
    void prepare(const CarPark& park);
    /// Removes the car park and ends a drag.
    void clear();

    const CarPark& park() const { return _park; }
    const Car& car(int index) const { return *_cars.at(index); }

private:
    struct Dragged {
        int car;
        Reach reach;
        /// Where the car and the finger were when it was picked up, in the car park's space.
        Point home;
        Point grip;
    };

    void addGround();
    void addCars();
    void pick(int car, const Touch& touch);
    void slide(const Touch& touch);
    void release();

    CarPark _park;
    std::optional<Dragged> _currCar;
    std::vector<Ptr<Car>> _cars;
};

}  // namespace velko::parkinglot
