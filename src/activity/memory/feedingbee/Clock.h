#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Shape.h"

namespace velko::feedingbee {

/// Paces the feeding: its hand goes round once, a frame every 200 ms, and only then may the next flower be
/// given. Below the face a bar holds one circle for each bee, filled as the flowers go. Its pivot is the
/// bottom centre of its face.
class Clock : public Node {
public:
    static constexpr Seconds TIMER_INTERVAL = 200ms;
    static constexpr Color TIMER_BG_COLOR = 0xD2D2D2;
    static constexpr double BG_RADIUS = 20;
    static constexpr double GOAL_RADIUS = 12;
    static constexpr double GOAL_THICKNESS = 2;
    static constexpr Color GOAL_COLOR = 0xFFFF00;
    /// Between the centres of two circles, and what the bar grows by with each level.
    static constexpr double GOAL_PITCH = 40;
    static constexpr double BAR_HEIGHT = 40;
    static constexpr double HAND_TOP = 10;

    /// The bar and level + 2 empty circles.
    void prepare(int level);
    /// Runs the hand once from its first frame; the clock is not ready until it has.
    void play();
    /// Stops the hand where it is, not ready.
    void halt();
    /// Fills circle number `no`, counted from 0 at the left.
    void update(int no);
    bool ready() const { return _ready; }
    void setReady(bool ready) { _ready = ready; }

    int goalCount() const { return _goalCount; }
    bool isFilled(int no) const { return _filled.at(no); }
    const Shape& bar() const { return *_bar; }
    const Clip& hand() const { return *_hand; }
    Size faceSize() const;

private:
    void build() override;
    void tick();
    void drawGoal(int no, bool filled);

    Ptr<Image> _face;
    Ptr<Shape> _bar;
    Ptr<Node> _goalHolder;
    std::vector<Ptr<Shape>> _goals;
    std::vector<char> _filled;
    int _goalCount = 0;
    Ptr<Clip> _hand;
    Task _timer;
    bool _ready = false;
};

}  // namespace velko::feedingbee
