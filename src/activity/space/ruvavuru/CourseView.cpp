/*
 * Rebuilds a hole's picture from nothing at each show(), adding the children from back to front,
 * so the order of the calls there decides what covers the ball.
 */
#include "CourseView.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::ruvavuru {

void CourseView::show(const Course& course, const Ptr<Node>& ball) {
    removeChildren();
    addGround(course);
    addHoleCup(Course::cornerOf(course.holecup));
    add<Image>({.at = Course::cornerOf(course.teebox)}, "teebox");
    addChild(ball);
    for (const Rect& bush : course.bushes) add<Image>({.at = bush.origin()}, "bush");
    for (const Rect& pond : course.ponds) add<Image>({.at = pond.origin()}, "pond");
}

void CourseView::addGround(const Course& course) {
    // The cup's picture is a shaft with open sides, so the earth goes on behind it.
    const Fill earth{.texture = texture("soil")};
    const Point cup = Course::cornerOf(course.holecup);
    // The square refills the notch, one tile wide and deep, that soil() leaves at a cup tile.
    add<Shape>()
        ->fill(Path::polygon(course.soil()), earth)
        .fill(Path::rect({cup, Size{Course::TILE_WIDTH, Course::TILE_WIDTH}}), earth);
    const std::vector<Texture> lawns = textures("lawn_");
    for (const auto& [cell, type] : course.tiles) {
        // From plain on, the types are 0, 1 and 2 and serve as indices into the lawns; tee, cup
        // and pond are negative and get no lawn.
        if (type >= Course::Type::plain)
            add<Image>({.at = Course::cornerOf(cell)}, lawns.at(static_cast<int>(type)));
    }
}

void CourseView::addHoleCup(Point corner) {
    constexpr Point CUP_FLOOR{0, -8};
    const auto cup = add<Image>({.at = corner}, "holecup");
    add<Image>({.at = cup->bounds().at(BOTTOM_CENTER) + CUP_FLOOR, .anchor = BOTTOM_LEFT}, "golf_flag");
}

}  // namespace velko::ruvavuru
