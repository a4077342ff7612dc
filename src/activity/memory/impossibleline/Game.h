#pragma once

#include "Field.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"

namespace velko::impossibleline {

/// One wall on the screen: the barrier picture over its tiled inside, turned as its entry says, and a mark
/// where a line ran into it.
class Obstacle : public Node {
public:
    explicit Obstacle(const Wall& wall) : _wall(wall) {}

    const Wall& wall() const { return _wall; }
    /// In the obstacle's own units.
    void markHit(Point at);

private:
    void build() override;

    Wall _wall;
    Ptr<Shape> _mark;
};

/// A level: the start with the cupid above it, the heart, and walls between. As soon as a finger touches
/// the screen the walls fade away and a line, twice as long as the finger's way, runs from the start. When
/// the finger lifts the walls come back and the line is judged: it must reach the heart without touching a
/// wall. Reports the judged line a second later.
class Game : public BaseGame {
public:
    static constexpr Seconds ANIM_TIME = 0.3s;
    static constexpr Seconds DELAY_TIME = 0.1s;
    static constexpr double LINE_THICKNESS = 16;
    static constexpr double MAGNIFICATION = 2;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    const Field& field() const { return *_field; }
    const std::vector<Point>& line() const { return _paths; }
    const std::vector<Ptr<Obstacle>>& obstacles() const { return _obstacles; }
    const Node& startSymbol() const { return *_start; }
    const Node& cupid() const { return *_cupid; }
    const Node& heart() const { return *_heart; }

private:
    void build() override;
    void init(int level) override;
    void onDown(Point finger);
    void onMove(Point finger);
    void judge();
    void fadeWalls(double alpha);
    void report(Result result);

    std::vector<Level> _levels;
    std::optional<Field> _field;
    Point _touchDown;
    std::vector<Point> _paths;
    bool _drawing = false;
    Ptr<Node> _wallLayer;
    Ptr<Shape> _lineShape;
    Ptr<Image> _start;
    Ptr<Clip> _cupid;
    Ptr<Clip> _heart;
    std::vector<Ptr<Obstacle>> _obstacles;
    Scope _round{this};
};

/// The levels of the data file.
std::vector<Level> readLevels();

}  // namespace velko::impossibleline
