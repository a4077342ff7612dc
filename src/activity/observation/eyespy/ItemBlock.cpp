#include "ItemBlock.h"

#include <cmath>
#include <numbers>

#include "engine/physics/World.h"

namespace velko::eyespy {
namespace {

constexpr physics::Material BOUNCY{.elasticity = 0.5};

const char* frameOf(ItemBlock::Shape shape) {
    switch (shape) {
        case ItemBlock::Shape::rectangle: return "texture_rectangle";
        case ItemBlock::Shape::hexagon: return "texture_hexagon";
        case ItemBlock::Shape::circle: return "texture_circle";
    }
    return "";
}

/// Corners to the left and right, as the frame is drawn.
std::vector<Point> hexagonCorners(double radius) {
    std::vector<Point> corners;
    for (int i = 0; i < 6; ++i) {
        const double angle = i * std::numbers::pi / 3;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return corners;
}

}  // namespace

ItemBlock::ItemBlock(std::string word, Shape shape, Color color)
    : _word(std::move(word)), _shape(shape), _color(color) {}

void ItemBlock::build() {
    Image& frame = *add<Image>(frameOf(_shape));
    frame.setTint(_color);
    add<Image>("item_" + _word);
    setPivot({frame.width() / 2, frame.height() / 2});
}

void ItemBlock::fall(physics::World& world) {
    body = world.add(physics::BodyKind::dynamic, position());
    switch (_shape) {
        case Shape::rectangle:
            body->addBox({-RECT_WIDTH / 2, -RECT_WIDTH / 2, RECT_WIDTH, RECT_WIDTH}, BOUNCY);
            break;
        case Shape::hexagon: body->addPolygon(hexagonCorners(HEXA_WIDTH / 2), BOUNCY); break;
        case Shape::circle: body->addCircle(CIRCLE_RADIUS, BOUNCY); break;
    }
    body->carry(*this);
}

}  // namespace velko::eyespy
