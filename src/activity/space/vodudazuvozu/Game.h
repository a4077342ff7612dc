#pragma once

#include "Grid.h"
#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::vodudazuvozu {

/// Catch the fox: the player puts bushes on free cells, three to begin with and then one a turn, and after
/// each turn the fox takes a step towards the edge. A fox with no way out is caught; one that reaches the
/// edge has got away. Every level is a new random board.
class Game : public BaseGame {
public:
    static constexpr int BONUS_WALLS = 3;
    enum class Turn { player, mouse };

    using BaseGame::BaseGame;

    /// Lays a new random board of the level out, the fox in the middle; it starts nothing.
    void prepare(int level) override;
    void clearGame() override;

    const Grid& grid() const { return _grid; }
    const PlayGround& playground() const { return *_playGround; }
    Cell mousePosition() const { return _mousePosition; }
    Turn turn() const { return _currTurn; }
    /// Bushes still to place before the fox moves.
    int bonusWalls() const { return _bonusWalls; }
    /// Whether a touch on a free cell now places a bush.
    bool takesBushes() const { return isPlaying() && _currTurn == Turn::player && takesTouches(); }

private:
    void build() override;
    void init(int level) override;
    void onSelectTile(Cell cell);
    void onMouseTurn();
    void checkEscape();
    void endLevel(Result result);

    Grid _grid;
    Ptr<PlayGround> _playGround;
    Ptr<Node> _instruction;
    Cell _mousePosition = FOX_START;
    int _bonusWalls = 0;
    Turn _currTurn = Turn::player;
    /// What the fox's turn has pending, which a new board forgets.
    Scope _round{this};
};

}  // namespace velko::vodudazuvozu
