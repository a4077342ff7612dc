#pragma once

#include "Course.h"
#include "engine/display/Node.h"

namespace velko::ruvavuru {

/// Draws a course, in the course's space.
class CourseView : public Node {
public:
    /// The ball goes in front of the ground and behind bushes and water.
    void show(const Course& course, const Ptr<Node>& ball);

private:
    void addGround(const Course& course);
    void addHoleCup(Point corner);
};

}  // namespace velko::ruvavuru
