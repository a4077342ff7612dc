#pragma once

#include "activity/common/MazeData.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/ui/Button.h"

namespace velko::dedazirere {

/// A beetle, idle or walking; its rotation is where it faces.
class Avatar : public Node {
public:
    explicit Avatar(Color color) : _color(color) {}

    Cell cell;

    void idle();
    void walk();
    void face(Direction direction) { setRotation(angleOf(direction, Direction::up)); }

private:
    void build() override;

    Color _color;
    Ptr<Clip> _idle;
    Ptr<Clip> _walk;
};

/// The maze: floor, walls, the compass on its top edge, the food at the bottom and the two beetles. The
/// rival walks the one way to the food on its own; the player's beetle takes a step a press.
class Maze : public Node {
public:
    static constexpr double TILE_SIZE = 128;
    /// A wall: how thick it is with its shadow, how deep its face, and their colours.
    static constexpr double WALL_THICKNESS = 16;
    static constexpr double FACE = 12;
    static constexpr Color WALL_COLOR = 0x89941D;
    static constexpr Color SHADOW_COLOR = 0x4F5F2C;
    static constexpr Seconds PLAYER_TIME = 1s;
    static constexpr Seconds MOVE_TIME = 4s;
    static constexpr Seconds DELAY_TIME = 1s;

    /// Draws a new maze with the beetles in their corners.
    void init(const MazeData& grid);
    void setRoute(std::vector<Cell> route) { _route = std::move(route); }
    void moveRival();
    /// A step of the player's beetle in the maze's own directions.
    void move(Direction direction);
    /// Stops both beetles where they are; nothing more is reported.
    void stop();

    bool moving() const { return _moving; }
    const Avatar& player() const { return *_player; }
    const Avatar& rival() const { return *_rival; }
    Cell goal() const { return _goal; }
    const MazeData& grid() const { return *_grid; }

    static Point standOf(Cell cell) { return {TILE_SIZE * cell.col + 72, TILE_SIZE * cell.row + 72}; }

private:
    void build() override;
    void drawWalls();
    void arrive(bool playerFirst);

    std::optional<MazeData> _grid;
    Cell _goal;
    std::vector<Cell> _route;
    bool _racing = false;
    bool _moving = false;
    Ptr<Node> _board;
    Ptr<Avatar> _player;
    Ptr<Avatar> _rival;
    Scope _rivalWalk{this};
    Scope _playerStep{this};
};

/// The pad of four arrows beside the maze.
class Navigator : public Node {
public:
    explicit Navigator(std::function<void(Direction)> onMove) : _onMove(std::move(onMove)) {}

    const Button& button(Direction direction) const { return *_buttons.at(static_cast<int>(direction)); }

private:
    void build() override;

    std::function<void(Direction)> _onMove;
    std::array<Ptr<Button>, 4> _buttons;
};

/// A race through a maze against a black beetle to the food, pressed step by step on a pad; from the second
/// level of every four the maze turns first, while the pad keeps to the maze's own directions.
class Game : public BaseGame {
public:
    static constexpr int MIN_TILES = 5;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    const Maze& maze() const { return *_maze; }
    const Navigator& navigator() const { return *_navigator; }
    bool isRacing() const { return isPlaying() && _raceOn; }

    static int sizeOf(int level) { return MIN_TILES + 2 * ((level - 1) / 4); }

private:
    void build() override;
    void init(int level) override;
    void onMove(Direction direction);

    int _level = 1;
    bool _raceOn = false;
    /// Under the maze, on the floor.
    Ptr<Shape> _shadow;
    Ptr<Maze> _maze;
    Ptr<Navigator> _navigator;
    Scope _start{this};
};

}  // namespace velko::dedazirere
