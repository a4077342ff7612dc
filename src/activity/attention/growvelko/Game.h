#pragma once

#include <deque>

#include "Course.h"
#include "Pillar.h"
#include "Spaceship.h"
#include "app/view/base/BaseGame.h"

namespace velko::growvelko {

/// The saucer rises while the player holds, and on release flies through the next pair of pillars. Each pass
/// is a right step and a crash fails the level; after ten passes in a row the game goes on to the next level
/// by itself.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;

    /// Whether the saucer answers touches: it is resting or rising.
    bool isReady() const { return isPlaying() && _moveCount == 0; }
    const Spaceship& spaceship() const { return *_spaceship; }
    const Course& course() const { return *_course; }
    /// Of the pair that the saucer is passing or will pass next.
    Opening opening() const { return _pairs.at(_centerIndex).opening; }

private:
    struct Pair {
        Opening opening;
        Ptr<Pillar> upper;
        Ptr<Pillar> lower;
    };

    void build() override;
    void init(int level) override;
    void startLevel(int level);
    void addPair(double x);
    void onPress();
    void onRelease();
    void update();
    void scroll();
    bool touchesPillar() const;
    void crash();
    void endPass();
    void continueGame();

    int _level = 1;
    std::optional<Course> _course;
    std::deque<Pair> _pairs;  ///< from left to right
    int _centerIndex = 0;
    int _levelCount = 0;  ///< passes in a row
    int _moveCount = 0;   ///< frames left of the forward move
    bool _isFlying = false;
    /// The saucer's way down to its resting place, after which play goes on.
    Task _landing;

    Ptr<Image> _ground;
    Ptr<Node> _lowerPillars;
    Ptr<Spaceship> _spaceship;
    Ptr<Node> _upperPillars;
    Ptr<Quad> _veil;
};

}  // namespace velko::growvelko
