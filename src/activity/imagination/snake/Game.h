#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::snake {

/// Shows the snake's field and moves the snake four cells a second; a touch on either side of its head
/// steers it. Every fruit is reported as a step worth its points, and a death as a failed level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    static constexpr Seconds STEP_TIME = 0.25s;

    /// A new snake, still, with a fruit and a wall block. The level does not matter.
    void prepare(int level) override;
    void stop() override;
    void clearGame() override { stop(); }

    const Board& board() const { return _board; }
    /// The field, whose top-left corner is that of cell (0, 0).
    const Node& field() const { return *_field; }
    /// Steps taken since the game was made.
    int steps() const { return _steps; }

private:
    void build() override;
    void addGarden();
    void init(int level) override;
    void crawl();
    void steer(Point onStage);
    void show();

    Board _board{rng().shuffled(Board::candidateCells())};
    int _steps = 0;
    Task _crawling;
    Ptr<Node> _field;
    Ptr<Node> _snakeLayer;
    Ptr<Node> _wallLayer;
    Ptr<Image> _fruit;
};

}  // namespace velko::snake
