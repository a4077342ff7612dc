#pragma once

#include <deque>

#include "WordBlock.h"
#include "activity/common/BallBox.h"
#include "app/view/base/BaseGame.h"

namespace velko::zizavida2 {

/// A walled field into which letter balls fall, batch by batch, and the word board below it. Tapping as
/// many balls as the word on show has letters judges them: its very letters, in any order, take the balls
/// away and bring in the next word. Every judgement is a step worth the word's length; only the clock ends
/// the play.
class Game : public BaseGame {
public:
    static constexpr double WALL_THICKNESS = 16;
    static constexpr double BOARD_SIZE = 80;
    /// Words in one batch.
    static constexpr int NO_CADIDATES = 20;
    /// A ball falls only while the item layer holds fewer children than this, the three wall pictures among
    /// them.
    static constexpr int MIN_BALLS = 60;
    static constexpr int WALL_PICTURES = BallBox::WALL_PICTURES;
    static constexpr Seconds CREATION_TIME = 200ms;
    static constexpr Seconds REPLACE_TIME = 0.5s;
    static constexpr int NO_COLUMNS = 13;
    static constexpr double BALL_RADIUS = 48;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    /// No more balls fall; those on the field go on moving.
    void stop() override;
    void clearGame() override;

    /// With the next of the ball pictures, which all balls of the activity take in turn.
    static LetterBall::Look nextBallLook();

    /// On the field, in the order in which they fell.
    const std::vector<Ptr<LetterBall>>& balls() const { return _box->balls(); }
    const std::vector<Ptr<LetterBall>>& selection() const { return _box->selection(); }
    /// The word that a selection is judged against: the old one until the new one has slid in.
    const std::string& wordInForce() const { return _wordBlock->word(); }
    bool isReplacing() const { return _replacing; }
    const std::deque<std::string>& wordsToFind() const { return _wordsToFind; }
    /// The top of the floor, in stage space.
    double floorY() const;

private:
    void build() override;
    void init(int level) override;
    Ptr<LetterBall> makeBall(const std::string& letter);
    void createCadidates();
    void createLetterBall();
    void drop(const Ptr<LetterBall>& ball);
    void onSelectBall(LetterBall& ball);
    void judge();
    void showNextWord();

    bool _stepping = false;
    std::deque<std::string> _wordsToFind;
    std::deque<Ptr<LetterBall>> _candidates;
    Ring<int> _cols;
    Task _createTimer;
    Ptr<BallBox> _box;
    Ptr<Node> _symbolLayer;
    Ptr<WordBlock> _wordBlock;
    Ptr<WordBlock> _tempWordBlock;
    bool _replacing = false;
};

}  // namespace velko::zizavida2
