#pragma once

#include <string>

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Text.h"

namespace velko::koreanomok {

/// One game of five in a row per board: the player (blue) moves first and the computer (red) answers each
/// stone. A game ends with "level_complete": success, fail, or a draw when the board fills up. The
/// tutorial's demo starts from six stones, where the player's fourth blue stone in a line can win.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// An empty board, or the tutorial's six stones; closed to touches.
    void prepare(int level) override;
    void clearGame() override;

    const Board& board() const { return _board; }
    const PlayGround& playground() const { return *_playground; }
    /// The stones the player has placed in this game, the tutorial's three included.
    int noDols() const { return _noDols; }
    bool playerToMove() const { return _currTurn == PLAYER_TILE && _playground->takesTouches(); }
    bool isThinking() const { return _thinking->visible(); }
    /// The result panel's words, empty while it is hidden.
    std::string resultShown() const { return _whoIsWinner->visible() ? _wiinnerName->text() : std::string{}; }
    /// The words on the stage, where they can be read.
    Rect resultBounds() const {
        return _wiinnerName->transformTo(engine().stage()).map(_wiinnerName->textBounds());
    }
    /// Lowers the words into the part of the panel below `top`, on the stage, where a button that stands over
    /// the panel's middle leaves them to be read.
    void lowerResultBelow(double top);

private:
    void build() override;
    void init(int level) override;
    void initResultPanel();
    void layOutTutorial();
    void onTileSelect(Cell cell);
    void checkWinner(Cell cell, int side);
    void notifyResult(Result result);
    void changeTurn();
    void onComputerTurn();
    void placeComputerStone(Cell cell);

    Board _board;
    int _currTurn = PLAYER_TILE;
    int _noDols = 0;
    Scope _round{this};
    Ptr<PlayGround> _playground;
    Ptr<Node> _thinking;
    Ptr<Node> _whoIsWinner;
    Ptr<Text> _wiinnerName;
};

}  // namespace velko::koreanomok
