/*
 * Builds a maze and runs a race through it, in which the rival walks a ready-made route and the
 * player takes one cell a press. `prepare` makes the maze, finds the rival's route and lays out
 * the screen; `init` then waits, turns the maze if the level calls for it, and only after that
 * lets the race begin. Whoever first ends a step on the goal stops the other, and the result
 * bubbles up from the maze to the game, which closes the race.
 */
#include "Game.h"

#include <cmath>
#include <numbers>

#include "activity/common/CastShadow.h"
#include "activity/common/MazeDataGenerator.h"
#include "activity/common/MazePathFinder.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/display/Shape.h"
#include "engine/motion/Ease.h"

namespace velko::dedazirere {
namespace {

constexpr double FPS = 24;
constexpr Color PLAYER_COLOR = 0xFF0000;
constexpr Color RIVAL_COLOR = 0x000000;
constexpr double PAD_RADIUS = 120;
constexpr double BUTTON_RADIUS = 110;
constexpr Color BUTTON_COLOR = 0x006654;
constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
constexpr Seconds START_AFTER = 1s;
constexpr Seconds TURN_TIME = 2s;
constexpr int DEMO_TILES = 3;
/// The maze's shadow on the forest floor, cast down and to the right whichever way the maze is turned.
constexpr Point SHADOW_OFFSET{8, 10};
constexpr double SHADOW_ALPHA = 0.3;

}  // namespace

void Avatar::build() {
    _idle = add<Clip>({.anchor = CENTER, .tint = _color}, "insect_idle", Playback{.fps = FPS});
    _walk =
        add<Clip>({.anchor = CENTER, .tint = _color, .visible = false}, "insect_walk", Playback{.fps = FPS});
    setTouchable(false);
}

// Both clips stay in place and trade visibility; the hidden one is stopped so that only the one on
// show plays.
void Avatar::idle() {
    _walk->setVisible(false);
    _walk->stop();
    _idle->setVisible(true);
    _idle->play();
}

void Avatar::walk() {
    _idle->setVisible(false);
    _idle->stop();
    _walk->setVisible(true);
    _walk->play();
}

// The beetles stand beside the board and not in it, so `init` can empty the board for a new maze
// and keep them. They are added after it to be drawn on top.
void Maze::build() {
    _board = add<Node>();
    _rival = add<Avatar>(RIVAL_COLOR);
    _player = add<Avatar>(PLAYER_COLOR);
    setTouchable(false);
}

void Maze::init(const MazeData& grid) {
    // Steps left from the last race are cancelled first, or they would go on moving the beetles
    // that are placed anew below.
    stop();
    _grid.emplace(grid);
    // The middle of the bottom row: column 1, row 2 in a maze of 3 by 3. With an even number of
    // columns it is the right one of the middle two.
    _goal = {grid.cols() >> 1, grid.rows() - 1};
    _racing = true;
    _moving = false;
    _board->removeChildren();
    const Size size{TILE_SIZE * grid.cols(), TILE_SIZE * grid.rows()};
    _board->add<Image>("road_tile")->tile(size);
    drawWalls();
    const auto needle = make<Image>("needle");
    const double radius = static_cast<int>(needle->height() + 10) >> 1;
    const auto compass =
        _board->add<Node>({.at = {static_cast<double>(static_cast<int>(size.width) >> 1), 64}});
    compass->add<Shape>()->fill(Path::circle({}, radius), {.color = WALL_COLOR, .alpha = 0.5});
    needle->setAnchor(CENTER);
    compass->addChild(needle);
    _board->add<Image>({.at = {TILE_SIZE * _goal.col + TILE_SIZE / 2, TILE_SIZE * _goal.row + TILE_SIZE / 2},
                        .anchor = CENTER},
                       "food");
    _rival->cell = {0, 0};
    _rival->setPosition(standOf(_rival->cell));
    _rival->idle();
    _player->cell = {grid.cols() - 1, 0};
    _player->setPosition(standOf(_player->cell));
    _player->idle();
    // With the pivot in the middle, the maze turns on the spot and its position names its centre.
    setPivot({size.width / 2, size.height / 2});
}

// Each cell draws only its upper and left walls, so a wall between two cells is drawn once. The
// last column and the last row add the outer right and lower edges.
void Maze::drawWalls() {
    const MazeData& grid = *_grid;
    const auto walls = _board->add<Shape>();
    const auto rect = [&walls](double x, double y, double w, double h, Color color) {
        walls->fill(Path::rect({x, y, w, h}), {.color = color});
    };
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const Cell cell{col, row};
            const double x = TILE_SIZE * col;
            const double y = TILE_SIZE * row;
            const bool north = !grid.isOpen(cell, Direction::up);
            const bool west = !grid.isOpen(cell, Direction::left);
            if (north) {
                rect(x, y, TILE_SIZE, WALL_THICKNESS, SHADOW_COLOR);
                rect(x, y, TILE_SIZE, FACE, WALL_COLOR);
            }
            if (west) {
                rect(x, y + FACE, WALL_THICKNESS, TILE_SIZE - FACE, SHADOW_COLOR);
                rect(x, y, FACE, TILE_SIZE, WALL_COLOR);
                const bool aboveWest = row > 0 && !grid.isOpen({col, row - 1}, Direction::left);
                if (!north && aboveWest) rect(x, y, WALL_THICKNESS, FACE, SHADOW_COLOR);
            }
            // A cell open both upward and to the left still gets a post in that corner, where
            // walls of its neighbours may end.
            if (!north && !west && row > 0 && col > 0) {
                rect(x, y, WALL_THICKNESS, WALL_THICKNESS, SHADOW_COLOR);
                rect(x, y, FACE, FACE, WALL_COLOR);
            }
            if (col == grid.cols() - 1)
                rect(x + TILE_SIZE - WALL_THICKNESS, y, WALL_THICKNESS, TILE_SIZE, WALL_COLOR);
            if (row == grid.rows() - 1) rect(x, y + TILE_SIZE - FACE, TILE_SIZE, FACE, WALL_COLOR);
        }
    }
}

void Maze::stop() {
    _racing = false;
    _rivalWalk.cancel();
    _playerStep.cancel();
}

// Clearing `_racing` and cancelling the other's step lets a race end only once. The loser stays
// where its walk was cut off, with `cell` still naming the last cell it reached.
void Maze::arrive(bool playerFirst) {
    _racing = false;
    (playerFirst ? _rivalWalk : _playerStep).cancel();
    (playerFirst ? *_rival : *_player).idle();
    _moving = false;
    bubble(LEVEL_COMPLETE, {resultOf(playerFirst)});
}

// The route's front is the cell the rival stands on, so it is dropped to reach the next one. A
// route of three cells takes two steps: after the second, one cell is left and the rival has
// arrived. An empty route, or one of a single cell, starts no walk.
void Maze::moveRival() {
    if (!_racing || _route.size() < 2) return;
    _route.erase(_route.begin());
    const Cell target = _route.front();
    const Cell from = _rival->cell;
    _rival->face(directionOf(
        {static_cast<double>(target.col - from.col), static_cast<double>(target.row - from.row)}));
    _rival->walk();
    _rivalWalk.tween(*_rival, MOVE_TIME)
        .to(X, standOf(target).x)
        .to(Y, standOf(target).y)
        .ease(ease::linear)
        .then([this, target] {
            _rival->idle();
            _rival->cell = target;
            if (_route.size() == 1) return arrive(false);
            _rivalWalk.after(DELAY_TIME, [this] { moveRival(); });
        });
}

// Directions are the maze's own, so on a maze turned by a quarter, up runs sideways on the screen.
// The beetle turns even when the way is barred.
void Maze::move(Direction direction) {
    _player->face(direction);
    const Cell target = _player->cell.neighbor(direction);
    const bool inside =
        target.col >= 0 && target.col < _grid->cols() && target.row >= 0 && target.row < _grid->rows();
    // The bounds are tested first, so the grid is never asked about a cell outside it. The wall is
    // looked up from the target's side: a step right asks whether the target is open to the left.
    if (!inside || !_grid->isOpen(target, opposite(direction))) {
        playSound(SOUND_WRONG);
        // A blocked press reports a failed step but leaves `_moving` false, so the next press can
        // follow at once.
        return bubble(UPDATE_SCORE, {FAIL});
    }
    _moving = true;
    _player->walk();
    _playerStep.tween(*_player, PLAYER_TIME)
        .to(X, standOf(target).x)
        .to(Y, standOf(target).y)
        .ease(ease::linear)
        .then([this, target] {
            _moving = false;
            _player->idle();
            _player->cell = target;
            if (target == _goal && _racing) arrive(true);
        });
}

void Navigator::build() {
    add<Shape>()->fill(Path::circle({}, PAD_RADIUS), {.color = WHITE});
    for (const Direction direction : DIRECTIONS) {
        const auto face = make<Node>();
        const auto plate = face->add<Image>({.tint = BUTTON_COLOR}, "button_bg");
        face->add<Image>({.at = {plate->width() / 2, plate->height() / 2 - 10}, .anchor = CENTER}, "arrow");
        const auto button = add<Button>(face);
        // The button is placed as if it pointed up and its arm is then turned, so one layout
        // serves every direction and the arrow turns along.
        const auto arm = make<Node>();
        // Its outer edge lies BUTTON_RADIUS from the middle, turned to its direction.
        button->setPosition({-plate->width() / 2, -BUTTON_RADIUS});
        arm->addChild(button);
        arm->setRotation(angleOf(direction, Direction::up));
        addChild(arm);
        listen(*button, TRIGGERED, [this, direction] { _onMove(direction); });
        _buttons[static_cast<int>(direction)] = button;
    }
    add<Image>({.anchor = CENTER, .touchable = false}, "needle");
}

void Game::build() {
    // Drawn for the tallest screen and cut evenly at its top and bottom on a shorter one.
    add<Image>({.at = {0, std::floor((scaledHeight() - 960) / 2.0)}, .touchable = false}, "forest_litter");
    // The shadow lies under the maze as its sibling and not its child, so turning the maze does
    // not swing it round.
    _shadow = add<Shape>({.touchable = false});
    _maze = add<Maze>();
    _navigator = add<Navigator>([this](Direction direction) { onMove(direction); });
    listen(*_maze, LEVEL_COMPLETE, [this] { _raceOn = false; });
}

void Game::prepare(int level) {
    _start.cancel();
    _raceOn = false;
    _level = isInstruction() ? 1 : level;
    const int size = isInstruction() ? DEMO_TILES : sizeOf(level);
    // The last level's scale and turn are undone before the new maze is measured and placed.
    _maze->setScale(1);
    _maze->setRotation(0);
    const MazeData grid = MazeDataGenerator::createMazeData({.rows = size, .cols = size}, rng());
    _maze->init(grid);
    // Has to follow the maze's `init`, which sets the goal. The route starts at the rival's
    // corner.
    _maze->setRoute(findMazePath(grid, {0, 0}, _maze->goal()));
    const double room = scaledHeight() - TOP;
    const double height = _maze->localBounds().height;
    // Only shrinks: a maze 1000 high in a room of 800 gets a scale of 0.8, and one that fits keeps
    // 1.
    if (height > room) _maze->setScale(room / height);
    const double mazeWidth = _maze->width();
    const double padWidth = 2 * PAD_RADIUS;
    // The same gap goes left of the maze, between maze and pad, and right of the pad. On a stage
    // 1280 wide, a maze of 640 and the pad of 240 leave 400, so each gap is 133.
    const double gap = std::floor((stageRect().width - mazeWidth - padWidth) / 3);
    const double y = TOP + (static_cast<int>(room) >> 1);
    _maze->setPosition({gap + std::floor(mazeWidth / 2), y});
    _navigator->setPosition({stageRect().width - gap - padWidth / 2, y});
    _shadow->clear();
    // The width serves for both sides, as the maze has as many rows as columns; quarter turns
    // therefore keep it over its shadow.
    _shadow->fill(castShadow(Rect::around(_maze->position(), {mazeWidth, mazeWidth}), SHADOW_OFFSET),
                  {.color = BLACK, .alpha = SHADOW_ALPHA});
}

void Game::init(int level) {
    _level = isInstruction() ? 1 : level;
    _raceOn = false;
    _start.after(START_AFTER, [this] {
        // Levels 1 to 4 give 0, 1, 2 and 3 quarter turns, and level 5 starts again at 0. The
        // tutorial stays at level 1 and so never turns.
        const int quarters = (_level - 1) % 4;
        // Runs only once the turn is over, so the rival does not set off while the maze is still
        // moving.
        const auto go = [this] {
            _raceOn = true;
            _maze->moveRival();
        };
        if (quarters == 0) return go();
        _start.tween(*_maze, TURN_TIME)
            .from(ROTATION, 0)
            .to(ROTATION, quarters * std::numbers::pi / 2)
            .then(go);
    });
}

void Game::onMove(Direction direction) {
    if (!isRacing() || _maze->moving()) return;
    playSound(SOUND_SELECT);
    _maze->move(direction);
}

void Game::stop() {
    BaseGame::stop();
    // Without this, a start still waiting would open the race after the stop.
    _start.cancel();
    _raceOn = false;
    _maze->stop();
}

void Game::clearGame() {
    stop();
}

}  // namespace velko::dedazirere
