#pragma once

#include <optional>

#include "Beach.h"
#include "Layout.h"
#include "PalmTree.h"
#include "StarFish.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"

namespace velko::rizidizador {

/// One beach at a time, with a football to kick into the goal: touch the ball, drag, and let go. The ball
/// flies as the dotted arc shows, toward the finger, and may be kicked again wherever it comes to rest. It
/// reports a success once the ball has been in the goal, a failure once it has left the screen, and a right
/// step for each starfish that the ball touches.
class Game : public BaseGame {
public:
    static constexpr double DOT_RADIUS = 10;
    static constexpr Seconds TIME_INC = 0.1s;
    static constexpr Seconds TIME_LEN = 1s;

    using BaseGame::BaseGame;

    /// A beach of the level, picked at random.
    void prepare(int level) override;
    /// That beach of the level, counting from 0.
    void prepareLayout(int level, int layout);
    void clearGame() override;

    int level() const { return _level; }
    /// Which of its level's layouts the beach is, from 0.
    int layoutIndex() const { return _layoutIndex; }
    const Layout& layout() const { return _levels.at(_level - 1).at(_layoutIndex); }
    /// Where the layout's y of 0 lies.
    double groundY() const { return _groundY; }
    const Node& ball() const { return *_ball; }
    /// Whether a kick may be taken now.
    bool ballReady() const { return _ball->touchable() && _beach && !_levelFinished; }
    int starfishLeft() const { return static_cast<int>(_starfishes.size()); }
    int layoutCount(int level) const { return static_cast<int>(_levels.at(level - 1).size()); }

    /// From where the ball lies when a drag begins to where the finger is, the velocity of the kick.
    static Point kickFor(Point drag) { return {drag.x, 2 * drag.y}; }

private:
    void build() override;
    void addSand(const Layout& layout);
    void addSea(const Layout& layout);
    void addGoal(const Layout& layout);
    void addStarfishes(const Layout& layout);
    void addCrab(const Layout& layout);
    void placeBall();

    void aimAt(Point finger);
    void kick();
    void clearAim();
    void advance();
    void testBall();
    void hitStarfish();
    void finishLevel(Result result);
    void notifyResult(Result result);
    void ripple();
    void addTutorialScenery(const Layout& layout);

    Levels _levels = readLevels(dataXML());
    int _level = 1;
    int _layoutIndex = 0;
    double _groundY = 0;
    std::optional<Beach> _beach;
    bool _levelFinished = false;
    Point _startPoint;
    std::optional<Point> _targetPoint;

    Ptr<Image> _horizon;
    /// Only in the tutorial.
    Ptr<Image> _tutorialSky;
    Ptr<Image> _tutorialSand;
    Ptr<Node> _items;
    Ptr<Node> _seaLayer;
    Ptr<Shape> _wave;
    Ptr<PalmTree> _palmTree;
    Ptr<Shape> _sand;
    Ptr<Quad> _goalArea;
    Ptr<Node> _starfishLayer;
    std::vector<Ptr<StarFish>> _starfishes;
    Ptr<Clip> _crab;
    Ptr<Image> _ball;
    Ptr<Image> _goalImage;
    Ptr<Shape> _preview;
    double _wavePhase = 0;
    /// The result on its way, and the crab's leaps: both end with the beach.
    Scope _round{this};
};

}  // namespace velko::rizidizador
