#include "Game.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace velko::dot2dot {
namespace {

constexpr int SCREEN_COLS = (1280 + TILE_SIZE - 1) / TILE_SIZE;

/// Of the meadow's tiles around the board, this share has something growing on it.
constexpr double DECOR_SHARE = 0.15;

/// How far the shade of the swamp's sunken basin reaches onto the meadow round the board.
constexpr double BASIN_RIM = 24;

/// Where the meadow's edges already hold the pond, the bushes and the moles' timber, on the tall screen; the
/// rock lies lower on the tutorial's meadow than on the play's.
constexpr std::array<Rect, 7> MEADOW_SCENERY{{{-120, 600, 400, 300},
                                              {1060, 580, 220, 130},
                                              {1130, 240, 150, 150},
                                              {-70, 390, 200, 120},
                                              {1130, 770, 150, 130},
                                              {1180, 510, 100, 100},
                                              {-10, 550, 90, 60}}};

int meadowTop() {
    return (scaledHeight() - 960) / 2;
}

int screenRows() {
    return (scaledHeight() + TILE_SIZE - 1) / TILE_SIZE;
}

}  // namespace

void Game::build() {
    add<Image>({.touchable = false}, "ground")->tile(stageRect().size());
    // The meadow's edges stay while one board gives way to the next; it is drawn for the tall screen and
    // centred on a shorter one.
    _meadow = add<Image>({.at = {0, double(meadowTop())}, .touchable = false}, "meadow");
    _scenery = add<Node>({.touchable = false});
    _decor = add<Node>({.touchable = false});
    _basin = add<Image>({.visible = false, .touchable = false}, "basin");
    _playground = add<PlayGround>();
    // A cleared board leaves only its ground, which is the meadow's; the basin's rim goes with the swamp.
    listen(*_playground, LEVEL_COMPLETE, [this] { _basin->setVisible(false); });
}

void Game::prepare(int level) {
    const Layout& layout = rng().pick(_levels.at(level - 1));
    _playground->init(layout);
    const Cell corner{(SCREEN_COLS - layout.cols) >> 1, (screenRows() - layout.rows) >> 1};
    _playground->setPosition(Point{corner.col, corner.row} * TILE_SIZE);
    _basin->setPosition(Point{corner.col, corner.row} * TILE_SIZE - Point{BASIN_RIM, BASIN_RIM});
    _basin->nineSlice(Size{layout.cols * TILE_SIZE + 2 * BASIN_RIM, layout.rows * TILE_SIZE + 2 * BASIN_RIM},
                      Borders{BASIN_RIM, BASIN_RIM, BASIN_RIM, BASIN_RIM});
    _basin->setVisible(true);
    growMeadow(corner, layout);
}

// Bushes and flowers on whole tiles, a tile away from the board, off the top row under the bar and the
// bottom and right ones that the screen cuts.
void Game::growMeadow(Cell corner, const Layout& layout) {
    const std::vector<Texture> plants = textures("decor_");
    _decor->removeChildren();
    for (int row = 1; (row + 1) * TILE_SIZE <= scaledHeight(); ++row) {
        for (int col = 0; col < SCREEN_COLS; ++col) {
            const bool nearBoard = col >= corner.col - 1 && col <= corner.col + layout.cols &&
                                   row >= corner.row - 1 && row <= corner.row + layout.rows;
            if (nearBoard || !rng().chance(DECOR_SHARE)) continue;
            // The plant is drawn even where the edges hold scenery, so the board and plants that follow
            // come out as they would on a bare meadow.
            const Texture plant = rng().pick(plants);
            const Rect tile{Point{col, row} * TILE_SIZE + Point{0, -meadowTop()}, Size{TILE_SIZE, TILE_SIZE}};
            if (std::ranges::any_of(MEADOW_SCENERY, [&](const Rect& r) { return r.intersects(tile); }))
                continue;
            if (tile.right() > stageRect().width) continue;
            _decor->add<Image>({.at = tile.origin() + Point{0, meadowTop()}}, plant);
        }
    }
    if (_meadow->scaleX() != 1) dropPlantsOnScenery();
}

void Game::keepMeadowAtScreenSize() {
    const double scale = scaleX();
    _meadow->place({.at = (Point{0, double(meadowTop())} - position()) / scale, .scale = 1 / scale});
    _scenery->place({.at = -position() / scale, .scale = 1 / scale});
    dropPlantsOnScenery();
}

// The plants drawn nearer with the board give way where they would stand on the edges' scenery, which stays
// at the screen's size.
void Game::dropPlantsOnScenery() {
    const double scale = scaleX();
    std::vector<Ptr<Node>> covering;
    for (const Ptr<Node>& plant : _decor->children()) {
        const Rect onMeadow{position() + plant->position() * scale - Point{0, double(meadowTop())},
                            Size{TILE_SIZE * scale, TILE_SIZE * scale}};
        if (std::ranges::any_of(MEADOW_SCENERY, [&](const Rect& r) { return r.intersects(onMeadow); }))
            covering.push_back(plant);
    }
    for (const Ptr<Node>& plant : covering) plant->removeFromParent();
}

void Game::keepPlantsClear(const Rect& room) {
    std::vector<Ptr<Node>> covering;
    for (const Ptr<Node>& plant : _decor->children()) {
        const Rect drawn = plant->boundsIn(*parent());
        const bool onThing = std::ranges::any_of(_scenery->children(), [&](const Ptr<Node>& thing) {
            return thing->boundsIn(*parent()).intersects(drawn);
        });
        if (onThing || !room.contains(drawn)) covering.push_back(plant);
    }
    for (const Ptr<Node>& plant : covering) plant->removeFromParent();
}

void Game::init(int /*level*/) {
    setTouchable(true);
}

}  // namespace velko::dot2dot
