/*
 * Lays out a maze as layers of nodes and lets a finger draw the cat's path through it. Touches
 * build a list of tiles with a footprint for each one after the first; the release starts the
 * walk, and the frame handler moves cat and camera along the list. What lies on the tile is looked
 * at when the walk ends. The playing, walking and drawable flags decide which touches count, and
 * the footprints stay in step with the part of the path still to walk.
 */
#include "PlayGround.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"
#include "engine/motion/Tween.h"

namespace velko::zorurizu {
namespace {

constexpr std::string_view SOUND_HOP = "sound_hop";
constexpr std::string_view GROUND = "ground_tile";
constexpr std::string_view WALL_PREFIX = "tree";
constexpr std::string_view ARBOR = "arbor";
constexpr Point ARBOR_OFFSET{-13, -30};
/// The cat's middle, from its tile's top left corner.
constexpr Point CAT_OFFSET{60, 9};
constexpr int TREES_A_SIDE = 3;
constexpr Seconds FLIGHT_TIME = 1s;
constexpr double FLIGHT_TURN = 360;  // radians: it spins many times on its way

Point cornerOf(Cell tile) {
    return Point{static_cast<double>(tile.col), static_cast<double>(tile.row)} * PlayGround::TILE_SIZE;
}

std::string_view footprintFor(Cell step) {
    if (step.col > 0) return "foot_right";
    if (step.col < 0) return "foot_left";
    if (step.row > 0) return "foot_down";
    return "foot_up";
}

Cat::Facing facingFor(Point delta) {
    if (delta.x > 0) return Cat::Facing::right;
    if (delta.x < 0) return Cat::Facing::left;
    if (delta.y > 0) return Cat::Facing::forward;
    return Cat::Facing::backward;
}

}  // namespace

void PlayGround::build() {
    // Each cell takes two tiles with the wall beside it, and one more closes the border: 8 by 5
    // cells make 17 by 11 tiles.
    const Size world{(2 * Maze::COLS + 1) * TILE_SIZE, (2 * Maze::ROWS + 1) * TILE_SIZE};
    const Size view{stageRect().width, static_cast<double>(scaledHeight())};
    _camera = Camera2D(view, world);
    // Tree names are later built from a number between 1 and this count, so the textures must be
    // numbered from 1 without gaps.
    _treeKinds = static_cast<int>(assets().textureNames(WALL_PREFIX).size());
    // The world reaches beyond the view, which must not show where the board is shrunk.
    setClipRect(Rect{{}, view});
    addTouchCatcher(*this);
    _world = add<Node>({.touchable = false});
    _groundLayer = _world->add<Node>();
    _printLayer = _world->add<Node>();
    _wallLayer = _world->add<Node>();
    _itemLayer = _world->add<Node>();
    // Lies outside the world node, so a picked flower flies over the board without scrolling with
    // the camera.
    _flyingLayer = add<Node>({.touchable = false});
    // Made once and kept, because clearing the layers takes it off its parent and each layout puts
    // it back.
    _groundImage = make<Image>(GROUND);
    _groundImage->tile(world);

    listen(TOUCH_BEGAN, [this](const Touch& touch) { onTouchBegan(touch.in(*this)); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onTouchMoved(touch.in(*this)); });
    listen(TOUCH_ENDED, [this](const Touch&) { onTouchEnded(); });
    listen(TOUCH_CANCELLED, [this](const Touch&) { onTouchEnded(); });
    eachFrame([this] { walk(); });
}

void PlayGround::init() {
    _maze = Maze::generate(rng());
    layOut();
}

// With play off, the touch handlers and the walk return before they use the nodes removed here.
void PlayGround::clearGame() {
    _playing = false;
    _walking = false;
    _pathDrawable = false;
    for (const Ptr<Node>& layer : {_groundLayer, _printLayer, _wallLayer, _itemLayer, _flyingLayer}) {
        layer->removeChildren();
    }
}

std::vector<Cell> PlayGround::flowers() const {
    std::vector<Cell> cells;
    for (const Flower& flower : _flowers) cells.push_back(flower.at);
    return cells;
}

Point PlayGround::onScreen(Cell tile) const {
    return _camera.toScreen(cornerOf(tile) + Point{TILE_SIZE / 2.0, TILE_SIZE / 2.0});
}

Cell PlayGround::tileAt(Point onBoard) const {
    const Point inWorld = _camera.toWorld(onBoard);
    // Rounds down, not toward zero: half a tile left of the world must give column -1, which the
    // maze refuses, and not column 0.
    return {static_cast<int>(std::floor(inWorld.x / TILE_SIZE)),
            static_cast<int>(std::floor(inWorld.y / TILE_SIZE))};
}

void PlayGround::layOut() {
    clearGame();
    _flowers.clear();
    _wallTiles.clear();
    _prints.clear();
    _path.clear();
    _pathDrawable = false;
    _walking = false;

    _groundLayer->addChild(_groundImage);
    for (int row = 0; row < _maze->rows(); ++row) {
        for (int col = 0; col < _maze->cols(); ++col) {
            if (_maze->code({col, row}) == Maze::Code::wall) addWallTile({col, row});
        }
    }
    _arbor = _itemLayer->add<Image>({.at = cornerOf(_maze->exit()) + ARBOR_OFFSET}, ARBOR);
    _catTile = _maze->entrance();
    _catWorld = cornerOf(_catTile) + CAT_OFFSET;
    _cat = _itemLayer->add<Cat>({.at = _catWorld});
    for (const Maze::Flower& flower : _maze->flowers()) {
        const auto image = _groundLayer->add<Image>(flower.type);
        image->setPosition(cornerOf(flower.at) + Point{std::floor((TILE_SIZE - image->width()) / 2),
                                                       std::floor((TILE_SIZE - image->height()) / 2)});
        _flowers.push_back({flower.at, image});
    }
    _camera.centerOn(_catWorld);
    // Needs the cat, the arbor, the flowers and the trees in place, as it positions or hides each
    // of them.
    drawView();
    _playing = true;
}

// Nine trees, drawn once, on a block twice the tile's size whose middle covers the tile, so that the trees
// overhang it.
void PlayGround::addWallTile(Cell tile) {
    const auto block =
        _wallLayer->add<Node>({.at = cornerOf(tile) - Point{TILE_SIZE / 2.0, TILE_SIZE / 2.0}});
    for (int i = 0; i < TREES_A_SIDE; ++i) {
        for (int j = 0; j < TREES_A_SIDE; ++j) {
            const std::string name = std::string(WALL_PREFIX) + std::to_string(rng().below(_treeKinds) + 1);
            const auto tree = block->add<Image>(name);
            const double third = TILE_SIZE / 3.0;
            // The block starts half a tile up and left of its tile, so half a tile here is the
            // tile's near edge and one and a half its far edge. The first two trees go by thirds
            // from the near edge; the last is set flush with the far one, whatever its size.
            const double x = j < 2 ? TILE_SIZE / 2.0 + third * j - 5 : 1.5 * TILE_SIZE - tree->width();
            const double y = i < 2 ? TILE_SIZE / 2.0 + third * i - 10 : 1.5 * TILE_SIZE - tree->height();
            tree->setPosition({x, y});
        }
    }
    _wallTiles.push_back(block);
}

void PlayGround::onTouchBegan(Point at) {
    if (!_playing) return;
    _pathDrawable = false;
    if (_walking) {
        // The cat finishes the step it has begun, and stops there.
        _path.resize(_targetTileNum + 1);
        while (_prints.size() > 1) {
            _prints.back()->removeFromParent();
            _prints.pop_back();
        }
        return;
    }
    // A path can start only on the cat's own tile; a touch elsewhere draws nothing.
    if (tileAt(at) != _catTile) return;
    _path = {_catTile};
    for (const Ptr<Image>& print : _prints) print->removeFromParent();
    _prints.clear();
    _pathDrawable = true;
}

void PlayGround::onTouchMoved(Point at) {
    if (!_playing || !_pathDrawable) return;
    const Cell last = _path.back();
    const std::optional<std::vector<Cell>> steps = _maze->stepsTo(last, tileAt(at));
    // A refused move ends the drawing but keeps the path so far, which the release will still
    // walk. A finger that stays on the last tile gets an empty list instead and goes on drawing.
    if (!steps) {
        _pathDrawable = false;
        return;
    }
    Cell from = last;
    for (const Cell step : *steps) {
        // Path and prints grow together, one print for each added tile, so that the walk can take
        // the front print off at each step.
        _path.push_back(step);
        addFootprint(from, step);
        from = step;
    }
}

void PlayGround::onTouchEnded() {
    _pathDrawable = false;
    // The release of a touch that halted the cat comes here while it still walks, and must not
    // start the path again.
    if (!_playing || _walking || _path.empty()) return;
    // A path of one tile is a tap on the cat, with nowhere to go.
    if (_path.size() < 2) {
        _path.clear();
        return;
    }
    _walking = true;
    _targetTileNum = 1;
    _stepCounter = 0;
    setUpStep();
}

void PlayGround::addFootprint(Cell from, Cell to) {
    const Point middle = cornerOf(to) + Point{TILE_SIZE / 2.0, TILE_SIZE / 2.0};
    _prints.push_back(_printLayer->add<Image>({.at = middle, .anchor = CENTER}, footprintFor(to - from)));
}

// Needs a target of at least 1, as the step is taken from the tile before it. The delta is one
// frame's share of that step, which walk() adds MAX_STEPS times.
void PlayGround::setUpStep() {
    playSound(SOUND_HOP);
    const Cell step = _path[_targetTileNum] - _path[_targetTileNum - 1];
    _delta = Point{static_cast<double>(step.col), static_cast<double>(step.row)} * (TILE_SIZE / MAX_STEPS);
    _cat->setDirection(facingFor(_delta));
}

void PlayGround::walk() {
    if (!_playing || !_walking) return;
    _catWorld += _delta;
    _camera.centerOn(_catWorld);
    drawView();
    if (++_stepCounter < MAX_STEPS) return;
    _prints.front()->removeFromParent();
    _prints.pop_front();
    _catTile = _path[_targetTileNum];
    _stepCounter = 0;
    // Another tile follows, so the next step is set up and the cat keeps walking.
    if (++_targetTileNum < _path.size()) return setUpStep();
    _cat->setDirection(Cat::Facing::idle);
    _path.clear();
    _walking = false;
    // Runs only where the walk ends: a flower or an exit that the cat merely passes has no effect.
    checkItemOnTile();
}

void PlayGround::drawView() {
    // The world moves against the camera, which makes the camera's corner fall on the board's
    // corner.
    _world->setPosition(Point{} - _camera.position());
    _cat->setPosition(_catWorld);
    // Pieces lie straight in the world, so their boxes are their positions and sizes.
    const auto showIfInView = [this](Node& piece, Size size) {
        piece.setVisible(_camera.isVisible({piece.position(), size}));
    };
    for (const Flower& flower : _flowers) showIfInView(*flower.image, flower.image->size());
    showIfInView(*_arbor, _arbor->size());
    for (const Ptr<Node>& block : _wallTiles) showIfInView(*block, {2.0 * TILE_SIZE, 2.0 * TILE_SIZE});
}

void PlayGround::checkItemOnTile() {
    const auto flower = std::ranges::find(_flowers, _catTile, &Flower::at);
    if (flower != _flowers.end()) {
        // A copy: the list it is taken from lets it go.
        const Flower picked = *flower;  // NOLINT(performance-unnecessary-copy-initialization)
        _flowers.erase(flower);
        return pick(picked);
    }
    if (_catTile != _maze->exit()) return;
    // Clears before it reports, so that a new maze laid out in answer to the event is not wiped
    // afterwards.
    clearGame();
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

void PlayGround::pick(const Flower& flower) {
    Image& image = *flower.image;
    // Out of the flower list and on the flying layer, the image is no longer shown or hidden by
    // drawView() and can cross the whole board to its top left corner.
    image.reparent(*_flyingLayer);
    bubble(UPDATE_SCORE, {SUCCESS});
    playSound(SOUND_CORRECT);
    tween(image, FLIGHT_TIME).to(X, 0).to(Y, 0).to(ROTATION, FLIGHT_TURN).then([&image] {
        image.removeFromParent();
    });
}

}  // namespace velko::zorurizu
