#pragma once

#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/physics/Body.h"

namespace velko::physics {
class World;
}

namespace velko::eyespy {

/// One framed picture, centred on its position: a tinted frame of its shape with the picture over it.
class ItemBlock : public Node {
public:
    enum class Shape { rectangle, hexagon, circle };

    static constexpr double RECT_WIDTH = 80;
    static constexpr double HEXA_WIDTH = 100;
    static constexpr double CIRCLE_RADIUS = 50;

    ItemBlock(std::string word, Shape shape, Color color);

    /// The picture's name as the data lists spell it.
    const std::string& word() const { return _word; }
    Shape shape() const { return _shape; }
    /// Points on the rim of its shape, upright and about its centre, in turn: a polygon's corners, or a
    /// circle's at close steps.
    std::vector<Point> rim() const;
    /// From its centre to the bottom of its upright shape.
    double halfHeight() const;
    Color color() const { return _color; }
    /// Gives it a body of its shape in the world, standing still at its position.
    void fall(physics::World& world);

    /// While it lies on a board.
    physics::BodyPtr body;

private:
    void build() override;

    std::string _word;
    Shape _shape;
    Color _color;
};

}  // namespace velko::eyespy
