#pragma once

#include "Numbered.h"
#include "engine/display/Image.h"

namespace velko::galaxypals {

/// The tank that shows the total. It stands its own width from the left edge.
class FuelCell : public Numbered {
public:
    explicit FuelCell(double groundY) {
        const Rect picture = add<Image>("fuel_cell")->bounds();
        addNumber(picture.center());
        setPosition({picture.width, groundY - picture.height});
    }
};

}  // namespace velko::galaxypals
