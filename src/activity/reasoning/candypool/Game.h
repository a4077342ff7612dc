#pragma once

#include <optional>

#include "Table.h"
#include "app/view/base/BaseGame.h"
#include "engine/Grid.h"
#include "engine/display/Image.h"

namespace velko::candypool {

/// The spacing of the board's lines and of the stones' places.
inline constexpr double TILE_SIZE = 50;
/// How far the board's wooden body reaches beyond its paper, its shadow included.
inline constexpr double FRAME = 18;

/// The paper of a board of so many tiles, tinted, with its lines one tile in from every edge.
Ptr<Node> addRuledBoard(Node& parent, Point at, int cols, int rows);

/// A ruled board of stones: a touch anywhere shoots the white stone toward it, as fast as it is far. Black
/// stones that leave the board score; the level is won when the last has gone and lost when the white stone
/// goes, whichever happens first.
class Game : public BaseGame {
public:
    Game(Role role = Role::play);

    /// Deals the white stone and the level's black and fixed stones on a board cleared first.
    void prepare(int level) override;
    void init(int level) override;
    void clearGame() override;

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    /// The intersection's centre in the play view.
    static Point pointOf(Cell cell);
    const Table& table() const { return _table; }
    /// The board's wooden body round its paper.
    const Image& frame() const { return *_frame; }
    /// Whether a touch would shoot now.
    bool takesShot() const { return isPlaying() && !_isMoving && !_decided && _table.whiteOnBoard(); }

private:
    void build() override;
    void addBoard();
    void initWhiteDol();
    void initBlackDols();
    Ptr<Image> addDol(std::string_view picture, Cell cell);
    void shootWhiteDol(Point at);
    void onEnterFrame();
    void onExit(const Exit& exit);
    /// The level is decided: the stones go a second later, and the result a second after that.
    void decide(Result result);
    void setGlow(bool on);

    int _cols;
    int _rows;
    int _level = 1;
    bool _isMoving = false;
    bool _decided = true;  ///< from a deciding exit, or from the deal, until the board starts
    Table _table;
    Scope _round{this};
    Ptr<Image> _frame;
    Ptr<Node> _stones;
    Ptr<Image> _whiteGraphic;
    std::vector<Ptr<Image>> _blackGraphics;  ///< by the stones' indices; none where a stone has left
};

}  // namespace velko::candypool
