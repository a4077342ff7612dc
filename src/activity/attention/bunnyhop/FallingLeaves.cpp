/*
 * Keeps a fixed set of leaf pictures falling: each frame moves and turns them, and one that is out
 * below goes back above the top with a new column, speed and spin.
 */
#include "FallingLeaves.h"

#include "Pillar.h"
#include "engine/Engine.h"

namespace velko::bunnyhop {
namespace {

constexpr int MAX_LEAVES = 10;
constexpr int LEAF_COLUMNS = 10;
constexpr int MIN_SPEED = 5;
constexpr int MAX_SPEED = 10;
constexpr double MAX_ROTATION = 0.05;

}  // namespace

// Ten leaves draw from a ring of ten shuffled columns, so at the start no two share one.
FallingLeaves::FallingLeaves() : _columns(rng().shuffledIndices(LEAF_COLUMNS)), _leaves(MAX_LEAVES) {
    setTouchable(false);
    for (Leaf& leaf : _leaves) {
        leaf.image = add<Image>({.anchor = CENTER}, _textures.next());
        launch(leaf);
    }
}

void FallingLeaves::fall() {
    for (Leaf& leaf : _leaves) {
        leaf.image->moveBy({0, leaf.speed});
        leaf.image->setRotation(leaf.image->rotation() + leaf.angle);
        // Positions are the pictures' centres, so the extra tile lets a leaf sink out of sight
        // before it jumps.
        if (leaf.image->y() > scaledHeight() + TILE_SIZE) launch(leaf);
    }
}

void FallingLeaves::launch(Leaf& leaf) {
    leaf.image->setPosition({_columns.next() * TILE_SIZE, -TILE_SIZE});
    leaf.speed = MIN_SPEED + rng().below(MAX_SPEED - MIN_SPEED);
    leaf.angle = rng().uniform(-MAX_ROTATION, MAX_ROTATION);
}

}  // namespace velko::bunnyhop
