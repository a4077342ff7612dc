#pragma once

#include <deque>
#include <optional>

#include "Cat.h"
#include "Maze.h"
#include "activity/common/Camera2D.h"
#include "engine/display/Image.h"

namespace velko::zorurizu {

/// The maze as the player sees it: a world of trees larger than the screen, seen through a camera that
/// follows the cat. A finger drawn from the cat over open ground lays footprints, and when it lifts the cat
/// walks them. Only the tile where a walk ends counts: a flower there bubbles `UPDATE_SCORE`, the way out
/// `LEVEL_COMPLETE`.
class PlayGround : public Node {
public:
    static constexpr int TILE_SIZE = 128;
    static constexpr int MAX_STEPS = 16;  ///< frames a step of the cat takes

    /// Lays a new maze out; it takes touches at once.
    void init();
    /// Shows nothing, and takes no touches, until the next `init`.
    void clearGame();

    /// Whether it takes touches and walks the cat: from a lay-out until the cat is out.
    bool isPlaying() const { return _playing; }
    bool isWalking() const { return _walking; }
    const Maze& maze() const { return *_maze; }
    /// The tile the cat stands on, or the one it last reached while it walks.
    Cell catTile() const { return _catTile; }
    const Cat& cat() const { return *_cat; }
    const std::vector<Cell>& path() const { return _path; }
    std::size_t footprintCount() const { return _prints.size(); }
    /// The flowers still on the ground.
    std::vector<Cell> flowers() const;
    /// The world position of the view's top left corner.
    Point camera() const { return _camera.position(); }
    /// Where a tile's middle lies on the board, which covers the screen.
    Point onScreen(Cell tile) const;
    /// The tile under a point of the board; it may lie outside the world.
    Cell tileAt(Point onBoard) const;

private:
    struct Flower {
        Cell at;
        Ptr<Image> image;
    };

    void build() override;
    void layOut();
    void addWallTile(Cell tile);
    void onTouchBegan(Point at);
    void onTouchMoved(Point at);
    void onTouchEnded();
    void addFootprint(Cell from, Cell to);
    void setUpStep();
    void walk();
    void drawView();
    void checkItemOnTile();
    void pick(const Flower& flower);

    std::optional<Maze> _maze;
    Camera2D _camera{Size{}, Size{}};
    int _treeKinds = 0;
    bool _playing = false;

    Ptr<Node> _world;
    Ptr<Node> _groundLayer;
    Ptr<Image> _groundImage;
    Ptr<Node> _printLayer;
    Ptr<Node> _wallLayer;
    Ptr<Node> _itemLayer;
    Ptr<Node> _flyingLayer;
    std::vector<Flower> _flowers;
    std::vector<Ptr<Node>> _wallTiles;
    Ptr<Image> _arbor;
    Ptr<Cat> _cat;

    Cell _catTile;
    Point _catWorld;
    std::vector<Cell> _path;
    std::deque<Ptr<Image>> _prints;
    bool _pathDrawable = false;
    bool _walking = false;
    std::size_t _targetTileNum = 0;
    int _stepCounter = 0;
    Point _delta;
};

}  // namespace velko::zorurizu
