#pragma once

#include <vector>

#include "engine/display/Image.h"
#include "engine/skeleton/Armature.h"

namespace velko::vudodozorivuv {

inline constexpr double FULL_TURN = 2 * PI;

/// The giraffe in her plane. Her origin is the middle of her outline; she takes no touches.
class Hero : public Armature {
public:
    static constexpr int MIN_SPEED = 12;
    static constexpr int LEVEL_SPEED = 3;
    static constexpr int MAX_SPEED = 30;
    static constexpr double SCALE = 0.667;
    static constexpr double TIME_SCALE = 0.5;

    static constexpr std::string_view ANIM_FLY = "giraffe_fly";
    static constexpr std::string_view ANIM_RIGHT = "giraffe_right";
    static constexpr std::string_view ANIM_WRONG = "giraffe_wrong";

    Hero() : Armature("giraffe") {}

    void fly() { play(ANIM_FLY); }
    void correct() { play(ANIM_RIGHT); }
    void wrong() { play(ANIM_WRONG); }

    /// Units a frame at which the world passes by.
    int speed() const { return _speed; }
    void setSpeedFor(int level);

private:
    void build() override;

    int _speed = MIN_SPEED;
};

/// A balloon that holds one picture; its origin is its middle.
class AnswerBalloon : public Node {
public:
    /// The larger side of the picture.
    static constexpr double MAX_SIZE = 164;

    void init(const Texture& picture);
    bool isAnswer() const { return _isAnswer; }
    void setAnswer(bool answer) { _isAnswer = answer; }
    const Texture& picture() const { return _picture->texture(); }

private:
    void build() override;

    Ptr<Image> _picture;
    bool _isAnswer = false;
};

/// A gauge of the food eaten, and four locks that open one by one with the right answers. Its origin is the
/// middle of its top edge.
class ScoreBoard : public Node {
public:
    /// The gauge in the board: where, its full width and its height.
    static constexpr Rect GAUGES{130, 12, 400, 32};
    static constexpr Point LOCK_POSITION{604, 42};
    static constexpr double LOCK_DISTANCE = 84;
    static constexpr int PROBLEMS = 4;
    static constexpr double ICON_SIZE = 64;
    static constexpr Seconds ANIM_TIME = 0.5s;

    /// The share of the goal eaten; above 1 counts as 1.
    void update(double ratio);
    /// Flies a sign of a right answer from a point of the stage to the next lock, which goes.
    void setCorrect(Point startPoint);
    void reset();
    int correctAnswers() const { return _correctAnswers; }
    /// The width of the gauge as it stands.
    double gaugeWidth() const { return _gauge->size().width; }
    /// The locks that are still closed.
    int locks() const;

private:
    void build() override;
    void addLocks();

    Ptr<Quad> _gauge;
    Ptr<Node> _lockLayer;
    Ptr<Node> _signLayer;
    std::vector<Ptr<Image>> _locks;
    int _correctAnswers = 0;
};

}  // namespace velko::vudodozorivuv
