#pragma once

#include "CourseView.h"
#include "Hole.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Shape.h"

namespace velko::ruvavuru {

/// The ball was struck.
inline constexpr Event<> SOUND_SHOOT{"sound_shoot"};

/// Shows one hole and takes the strokes: drag, and the ball flies toward the finger. It takes no touches
/// while the ball is under way.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;

    int level() const { return _level; }
    int strokes() const { return _hole ? _hole->strokes() : 0; }
    const Node& ball() const { return *_ball; }

private:
    void build() override;
    void aimAt(Point finger);
    void clearAim();
    void shootBall();
    void advance();
    void halt();
    void sinkInPond();
    void resetBall();

    std::vector<Course> _courses = Course::readAll(dataXML());
    int _level = 1;
    std::optional<Hole> _hole;
    Ptr<CourseView> _courseView;
    Ptr<Node> _ball;
    Ptr<Shape> _aimLine;
    /// Where the ball lay when the touch began.
    Point _startPoint;
    /// From there to the finger, once that is far enough.
    std::optional<Point> _aim;
    /// What is on its way to put the ball back on the tee.
    Scope _reset{this};
};

}  // namespace velko::ruvavuru
