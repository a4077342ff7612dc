#pragma once

#include <map>

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::captureandturn {

/// The drawn board: a framed field of 16 by 8 cells of 64 with the stones on it. The end of a touch names
/// the cell under it, off the board or not, and closes the board until it is opened again.
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 64;
    static constexpr double FRAME_THICKNESS = 16;

    explicit PlayGround(std::function<void(Cell)> onSelect) : _onSelect(std::move(onSelect)) {}

    void add(Cell cell, int side);
    /// The stone on the cell becomes the other side's, on top.
    void replace(Cell cell, int side);
    void clear();
    /// Where a cell's middle lies on the stage.
    Point cellCentre(Cell cell) const;
    const Image* stoneAt(Cell cell) const;

private:
    void build() override;

    std::function<void(Cell)> _onSelect;
    Ptr<Node> _cells;
    std::map<Cell, Ptr<Image>> _stones;
};

/// Capture by enclosure against the computer on a board of 16 by 8: the player moves first, a side with no
/// move passes, and the play ends when the board is full, a side has no stone or neither can move.
class Game : public BaseGame {
public:
    static constexpr Seconds THINKING_TIME = 1s;

    using BaseGame::BaseGame;

    /// An empty board.
    void prepare(int level) override;
    void clearGame() override;

    const Board& board() const { return _board; }
    const PlayGround& playground() const { return *_playground; }
    bool isPlayersTurn() const { return _currTurn == PLAYER_TILE; }
    int playerScore() const { return _board.count(PLAYER_TILE); }
    int enemyScore() const { return _board.count(ENEMY_TILE); }
    bool isThinking() const { return _thinking->visible(); }
    bool isOver() const { return _over; }

private:
    void build() override;
    void init(int level) override;
    void onTileSelect(Cell cell);
    void updateGrid(Cell cell, int side);
    void changeTurn();
    void onComputerTurn();
    void showSkipTurn(int side);
    void playersTurn();
    void forceLevelEnd();

    Board _board;
    int _currTurn = PLAYER_TILE;
    bool _isOpponentPassTurn = false;
    bool _over = false;
    Ptr<PlayGround> _playground;
    Ptr<Node> _thinking;
    Ptr<Node> _playerPasses;
    Ptr<Node> _enemyPasses;
    /// The turn's steps still to come, which end with the board.
    Scope _steps{this};
};

}  // namespace velko::captureandturn
