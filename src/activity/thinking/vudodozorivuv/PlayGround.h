#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "Patterns.h"
#include "Pieces.h"
#include "activity/common/ScrollingBelt.h"
#include "engine/Task.h"

namespace velko::vudodozorivuv {

/// What the last step that changed the score was.
enum class Step { fruit, problem };

/// The whole of the play. The giraffe stays at one x and follows the finger up and down; food streams in from
/// the right in patterns, and she eats what comes within her reach. At every fortieth bite three balloons
/// come in, two with things of one kind and one with a thing of another, and she must fly into the odd one.
/// Four right answers and 200 bites reach the goal. It keeps no score: it reports each bite and answer as a
/// step, and the goal as a level.
class PlayGround : public Node {
public:
    /// The sky's shades, at its top and at the horizon.
    static constexpr Color SKY_TOP = 0x8ED2FA;
    static constexpr Color SKY_BOTTOM = 0xF3FAFF;
    static constexpr int MAX_ITEMS = 40;
    static constexpr int RELEASE_TIME = 10;  ///< playing frames between two items
    static constexpr int FOOD_GOAL = 200;
    static constexpr int ANSWER_GOAL = ScoreBoard::PROBLEMS;
    static constexpr int NUM_ANSWERS = 3;
    /// A question comes whenever the food eaten reaches a multiple of this.
    static constexpr int QUESTION_EVERY = 40;
    static constexpr Seconds ANIM_TIME = 0.5s;
    static constexpr Seconds SHOW_TIME = 5s;
    /// Where the giraffe's right edge stands.
    static constexpr double HERO_X = 420;

    /// A fresh play at a level, not yet moving. Whatever an earlier play left on the way goes.
    void init(int level);
    void startGame();
    /// Halts everything but the giraffe's own motion until the next `startGame`.
    void stopGame();
    void clearGame() { _scoreBoard->reset(); }

    Step lastStep() const { return _lastStep; }
    bool isRunning() const { return _isPlaying; }
    bool isProblemMode() const { return _isProblemMode; }
    int eaten() const { return _eatItems; }

    // What the scripted player and the tests read

    const Hero& hero() const { return *_hero; }
    /// The middle of the giraffe, from which her reach is measured.
    Point heroPoint() const;
    /// How near the middle of the giraffe a thing must come for her to reach it.
    int reach(const Node& thing) const;
    /// The point that the giraffe flies toward.
    Point target() const { return _location; }
    /// The food on its way, oldest first.
    const std::vector<Ptr<Image>>& movingItems() const { return _itemsToAnimate; }
    std::size_t waitingItems() const { return _itemsPool.size(); }
    /// From the lowest place to the highest while a question is on.
    const std::array<Ptr<AnswerBalloon>, NUM_ANSWERS>& answers() const { return _answers; }
    const ScoreBoard& scoreBoard() const { return *_scoreBoard; }
    /// The height at which the food swings: the middle of the screen less the giraffe's height.
    int amplitude() const { return _amplitude; }

private:
    void build() override;
    void addBackground();
    void onFrame();
    void initItemsPool();
    void releaseItemIfPossible();
    void moveHero();
    void updateItems();
    void updateAnswerBalloons();
    void checkCollisions();
    void eat(std::size_t index);
    void showProblemIfPossible();
    void checkAnswer(AnswerBalloon& balloon);
    void onAnimationFinish(bool success);
    void removeBalloons();
    /// Lets play run again after a pause of its own, unless it was stopped meanwhile.
    void resume();
    void checkLevelEnd();
    bool hits(const Node& thing) const;

    int _level = 1;
    Point _location;
    int _amplitude = 0;
    std::vector<Texture> _foodPictures;
    std::optional<FoodStream> _food;
    std::optional<Candidates> _candidates;
    std::deque<Ptr<Image>> _itemsPool;
    std::vector<Ptr<Image>> _itemsToAnimate;
    int _releaseCounter = RELEASE_TIME;
    int _eatItems = 0;
    std::array<Ptr<AnswerBalloon>, NUM_ANSWERS> _answers;
    bool _isPlaying = false;
    bool _isProblemMode = false;
    bool _isStopped = false;
    Step _lastStep = Step::fruit;
    Task _showTimer;

    Ptr<ScrollingBelt> _clouds;
    Ptr<ScrollingBelt> _ground;
    Ptr<Node> _itemLayer;
    Ptr<Node> _questionLayer;
    Ptr<Hero> _hero;
    Ptr<ScoreBoard> _scoreBoard;
};

}  // namespace velko::vudodozorivuv
