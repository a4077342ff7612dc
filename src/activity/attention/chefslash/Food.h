#pragma once

#include <functional>

#include "Cut.h"
#include "engine/display/Pixels.h"

namespace velko::chefslash {

/// What the cuts leave of a food.
struct Piece {
    /// It is the food that lies in all of these.
    std::vector<HalfPlane> region;
    /// How far it moves away from the others.
    Point parting;
    int area = 0;
    /// Of its bounding box; for an empty piece, of the whole picture.
    Point middle;
};

/// The shape of a food, centred on the origin, and the rules for cutting it.
class Food {
public:
    /// Asks `isSolid` once for each square unit, with points that count from the top left of the picture.
    Food(Size size, const std::function<bool(Point)>& isSolid);

    const Rect& bounds() const { return _bounds; }
    bool isPointInside(Point point) const;

    /// One cut makes two pieces, and two cuts make three or four. There are none if the cuts are refused:
    /// each must begin and end beside the food and pass over it once. Two may not cross on the food for three
    /// pieces, nor on an empty part of the picture for four.
    std::vector<Piece> slice(const std::vector<Cut>& cuts, int pieces) const;

private:
    /// The middle of the stretch that a cut runs over the food, if it is a proper cut.
    std::optional<Point> passage(const Cut& cut) const;
    std::vector<Piece> sliceToThree(const Cut& first, const Cut& second) const;
    std::vector<Piece> sliceToFour(const Cut& first, const Cut& second) const;
    Piece measure(std::vector<HalfPlane> region, Point partingWay) const;

    Rect _bounds;
    AlphaPixels _solid;
};

}  // namespace velko::chefslash
