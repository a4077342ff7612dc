#pragma once

#include "Food.h"
#include "engine/display/Shape.h"

namespace velko::chefslash {

/// One piece of a food's picture with its share written on it. At the origin it lies where it was cut from.
class SlicedImage : public Shape {
public:
    SlicedImage(const Texture& picture, const Piece& piece, std::string share);
};

}  // namespace velko::chefslash
