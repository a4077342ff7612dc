#pragma once

#include <deque>

#include "Dictionary.h"
#include "activity/common/BallBox.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::zizavida {

/// An open box into which letter balls drop, word by word, and the strip below it where the player spells.
/// Tapped balls spell a word on the input line; OK takes them away if the line is a word of the list, and
/// reports a step worth its letters. It never ends a level: only the clock does.
class Game : public BaseGame {
public:
    static constexpr double WALL_THICKNESS = 16;
    static constexpr double BOARD_SIZE = 80;
    static constexpr double BUTTON_HEIGHT = 64;
    static constexpr double BUTTON_ROUNDNESS = 8;
    static constexpr double BALL_RADIUS = 64;
    static constexpr int NO_CADIDATES = 20;
    /// What the ball layer may hold before no more balls drop, the three wall pictures among them.
    static constexpr int MIN_BALLS = 40;
    static constexpr int WALL_PICTURES = BallBox::WALL_PICTURES;
    static constexpr Seconds CREATION_TIME = 200ms;
    static constexpr Seconds REFUSAL_TIME = 0.5s;
    static constexpr std::array<Color, 6> ITEM_COLORS{0xFFF68C, 0xF9A871, 0x7DCDF1,
                                                      0xCDE29E, 0xF099C1, 0xDCC699};

    using BaseGame::BaseGame;

    /// A ball of the activity, tinted by the caller.
    static LetterBall::Look ballLook();

    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    /// In the order in which they dropped.
    const std::vector<Ptr<LetterBall>>& balls() const { return _box->balls(); }
    const std::vector<Ptr<LetterBall>>& selection() const { return _box->selection(); }
    const Dictionary& words() const { return _words; }
    std::string inputText() const;
    const Button& submitButton() const { return *_submit; }
    const Button& clearButton() const { return *_clear; }
    /// The floor of the box, in stage space.
    double floorY() const;

private:
    void build() override;
    void buildControls();
    void init(int level) override;
    void createCadidates();
    void createLetterBall();
    void onTapBall(LetterBall& ball);
    void onSubmit();
    void onClear();
    void dropSelection();
    void showInput();

    Dictionary& _words{Dictionary::ofActivity()};
    std::deque<Ptr<LetterBall>> _candidates;
    Ring<int> _cols;
    int _noBalls = 0;
    Ptr<BallBox> _box;
    Ptr<Text> _inputtext;
    Ptr<Button> _submit;
    Ptr<Button> _clear;
    Task _createTimer;
    Scope _round{this};
};

}  // namespace velko::zizavida
