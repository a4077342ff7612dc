#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::vizuzeriva {

inline constexpr int TILE_SIZE = 128;
inline constexpr int FRAME_SIZE = 8;
inline constexpr Seconds MOVE_TIME = 0.2s;
/// How near the middle of a tile the king passes to pick its bonus up.
inline constexpr double BONUS_DISTANCE = 32;

/// How long the king takes from the start tile to the end, with his fade: 0.2 s for each half tile at the
/// ends and 0.4 s for each tile between.
constexpr Seconds walkTime(int tilesBetween) {
    return 0.6s + 0.4s * tilesBetween;
}

/// A tile as it shows: a wooden plate or a rock, its piece of path and its marker or bonus.
class Block : public Node {
public:
    void init(const Tile& tile, const Texture& bonus);
    bool hasBonus() const { return _bonus != nullptr; }
    /// Lets the bonus fly off; says whether there was one.
    bool getBonus();

private:
    Ptr<Image> _bonus;
};

/// The king, who walks on four clips, one for each way he faces; his position is where his feet stand.
class King : public Node {
public:
    void play(int side);
    int facing() const { return _facing; }

private:
    void build() override;

    std::vector<Ptr<Clip>> _clips;
    int _facing = DOWN;
};

/// The board on the water: wooden tiles slide one cell at a time under the finger, and a slide that joins the
/// start to the end sends the king along the way.
class PlayGround : public Node {
public:
    static constexpr double SIZE = COLS * TILE_SIZE;

    /// Lays the board out; it answers drags once it is started.
    void init(const Board& board);
    void start() { _isPlaying = true; }
    const Board& board() const { return _board; }
    const Block& block(int index) const { return *_blocks.at(index); }
    const King& king() const { return *_king; }
    /// Whether it answers a drag: not while a tile slides or the king walks.
    bool isPlaying() const { return _isPlaying; }

private:
    void build() override;
    void onTouchBlock(int index, Point at);
    void moveBlock(int index, Cell to);
    void checkLevelComplete();
    void walk(const std::vector<int>& trace);
    void pickBonus();

    Board _board{{{.cell = {0, 0}, .dir2 = RIGHT}, {.cell = {1, 0}, .dir1 = LEFT}}};
    std::vector<Ptr<Block>> _blocks;
    std::vector<int> _chainedBlocks;
    Ptr<Node> _tiles;
    Ptr<King> _king;
    std::vector<Texture> _bonuses;
    std::size_t _nextBonus = 0;
    bool _isPlaying = false;
    Scope _moving{this};
};

}  // namespace velko::vizuzeriva
