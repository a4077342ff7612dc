#pragma once

#include "Board.h"
#include "Pieces.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"
#include "engine/assets/AssetManager.h"

namespace velko::warehouse {

/// Shows a board and turns taps into walks and pushes. It bubbles `LEVEL_COMPLETE` once for each deal.
class PlayGround : public Node {
public:
    /// It takes taps and undos while `game` is playing, and pauses the game while something moves and after
    /// the win.
    explicit PlayGround(BaseGame& game) : _game(game) {}

    /// Deals a board.
    void init(const Board& board);
    /// Takes back the last walk or push.
    void restore();

    const Board& board() const { return _board; }
    /// Whether it takes taps and undos: not while something moves, nor after the win.
    bool isPlaying() const { return _game.isPlaying(); }

private:
    void build() override;
    void onTap(Point point);
    void movePlayer(Cell goal);
    void moveBox(Cell cell);

    BaseGame& _game;
    Board _board;
    Scope _moving{this};
    Ring<Texture> _wareTextures{textures("seashell_")};
    std::vector<Ptr<Image>> _boxes;  ///< in the order of the board's
    Ptr<Worker> _player;
};

}  // namespace velko::warehouse
