#pragma once

#include "Board.h"
#include "engine/display/Image.h"

namespace velko::dotsboxes {

/// The computer starts thinking (true) or draws its link (false). Does not bubble.
inline constexpr Event<bool> AI_THINKING{"ai_thinking"};

/// A board of dots on soil behind a fence, played against the computer: a touch between two dots draws their
/// link; whoever closes a box takes it and moves again.
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 128;
    static constexpr Seconds DRAW_TIME = 0.5s;

    /// A new, empty board with the player to move.
    void init(int rows, int cols);

    const Board& board() const { return *_board; }
    int playerScore() const { return _playerScore; }
    int aiScore() const { return _aiScore; }
    bool isPlayersTurn() const { return _currTurn == Side::player; }
    /// Where a link's touch area has its middle, in the board's own units.
    static Point middleOf(const Link& link);
    /// The link whose touch area holds a point of the board's own units, on the board or not.
    static Link linkAt(Point point);

private:
    void build() override;
    void onTouchEnded(Point point);
    void drawLink(const Link& link, Side side);
    void placeBoxes(std::vector<Cell> boxes, Side side);
    void aiMove();

    std::optional<Board> _board;
    Side _currTurn = Side::player;
    int _playerScore = 0;
    int _aiScore = 0;
    Ptr<Image> _fence;
    Ptr<Image> _soil;
    Ptr<Node> _ground;
    Ptr<Node> _dots;
    /// The computer's links and the boxes still to hand out, which end with the board.
    Scope _steps{this};
};

}  // namespace velko::dotsboxes
