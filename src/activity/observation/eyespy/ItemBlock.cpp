/*
 * Draws a tinted frame with a picture over it and gives the same outline in two forms: points from
 * rim(), and a collision shape that fall() hands to the physics world. Both take their sizes from
 * the same constants and are centred on the node's position.
 */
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

/// Enough that no picture lying on the field pokes far between them.
constexpr int CIRCLE_STEPS = 24;

/// Of a regular polygon with a corner to the right, as the hexagon's frame is drawn.
std::vector<Point> corners(int count, double radius) {
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2 * std::numbers::pi / count;
        // For six corners at radius 50, i = 1 gives 60 degrees and the point (25, 43.3). The first
        // corner is not repeated at the end.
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
    // Puts the frame's middle on the node's position. This uses the texture's own size while rim()
    // and fall() use the constants, so the two have to agree.
    setPivot({frame.width() / 2, frame.height() / 2});
}

std::vector<Point> ItemBlock::rim() const {
    switch (_shape) {
        case Shape::rectangle: {
            constexpr double HALF = RECT_WIDTH / 2;
            return {{-HALF, -HALF}, {HALF, -HALF}, {HALF, HALF}, {-HALF, HALF}};
        }
        case Shape::hexagon: return corners(6, HEXA_WIDTH / 2);
        case Shape::circle: return corners(CIRCLE_STEPS, CIRCLE_RADIUS);
    }
    return {};
}

double ItemBlock::halfHeight() const {
    const std::vector<Point> points = rim();
    // The largest y is the lowest point: 40 for the rectangle, about 43.3 for the hexagon, 50 for
    // the circle.
    return std::ranges::max(points, {}, &Point::y).y;
}

void ItemBlock::fall(physics::World& world) {
    body = world.add(physics::BodyKind::dynamic, position());
    switch (_shape) {
        case Shape::rectangle:
            body->addBox({-RECT_WIDTH / 2, -RECT_WIDTH / 2, RECT_WIDTH, RECT_WIDTH}, BOUNCY);
            break;
        case Shape::hexagon: body->addPolygon(rim(), BOUNCY); break;
        case Shape::circle: body->addCircle(CIRCLE_RADIUS, BOUNCY); break;
    }
    body->carry(*this);
}

}  // namespace velko::eyespy
