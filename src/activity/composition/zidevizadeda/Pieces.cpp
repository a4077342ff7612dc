/*
 * Cuts paintings by a grid of square blocks. A hole and a piece take their outline and their
 * block's corner from the same two functions, so a piece cut for the hole's block shows just what
 * the hole covers, and the block's number alone tells whether it belongs.
 */
#include "Pieces.h"

#include <algorithm>
#include <array>

#include "engine/assets/AssetManager.h"
#include "engine/display/Effects.h"

namespace velko::zidevizadeda {
namespace {

constexpr double PHOTO_MARGIN = 25;

/// The part of each frame that stretches round the picture, by frame.
constexpr std::array<Rect, 4> SCALE9_COORDS{
    {{24, 25, 98, 98}, {20, 20, 96, 96}, {25, 24, 98, 98}, {21, 21, 97, 97}}};

}  // namespace

Point blockCorner(int block) {
    return {PHOTO_MARGIN + BLOCK_SIZE * (block % COLS), PHOTO_MARGIN + BLOCK_SIZE * (block / COLS)};
}

Path maskOutline(int type) {
    switch (type) {
        case MASK_CIRCLE: return Path::circle({BLOCK_SIZE / 2, BLOCK_SIZE / 2}, BLOCK_SIZE / 2);
        case MASK_TRIANGLE:
            return Path::polygon({{0, BLOCK_SIZE}, {BLOCK_SIZE / 2, 0}, {BLOCK_SIZE, BLOCK_SIZE}});
        default: return Path::rect({0, 0, BLOCK_SIZE, BLOCK_SIZE});
    }
}

// Level 1 gives 2 pieces and each level one more, up to the cap; level 0 or lower gives 1.
int candidateCount(int level) {
    return std::clamp(level + 1, 1, NUM_CANDIDATES);
}

// The hole comes first, then other blocks, none twice. With order {0, 1, 2, 3}, hole 2 and level
// 1, the rest may shuffle to {3, 0, 1}: the result is {2, 3}, and the order ends as {3, 0, 1, 2},
// complete again for the next call.
std::vector<int> candidateBlocks(int hole, int level, std::vector<int>& order, Random& random) {
    std::erase(order, hole);
    random.shuffle(order);
    std::vector<int> blocks{hole};
    const int count = std::min<int>(candidateCount(level), order.size() + 1);
    blocks.insert(blocks.end(), order.begin(), order.begin() + (count - 1));
    order.push_back(hole);
    return blocks;
}

PhotoFrame::PhotoFrame(Texture photo, int index) : _texture(std::move(photo)), _index(index) {}

void PhotoFrame::build() {
    const std::vector<Texture> frames = textures("pictureframe_");
    const int number = _index % static_cast<int>(std::min(frames.size(), SCALE9_COORDS.size()));
    const Texture& frame = frames.at(number);
    const Rect& centre = SCALE9_COORDS.at(number);
    // The stretched middle takes the picture's size, while the borders keep their own.
    const Size size{frame.width() - centre.width + PHOTO_SIZE, frame.height() - centre.height + PHOTO_SIZE};
    _photo = add<Image>(
        {.at = {std::floor((size.width - PHOTO_SIZE) / 2), std::floor((size.height - PHOTO_SIZE) / 2)}},
        _texture);
    add<Image>(frame)->nineSlice(
        size, {centre.x, centre.y, frame.width() - centre.right(), frame.height() - centre.bottom()});
    _hole = add<Shape>();
    _holeEdge = add<Image>(Texture{});
    setTouchable(false);
}

void PhotoFrame::updateMask(int type) {
    _missingBlock = rng().below(BLOCK_COUNT);
    // A block is measured from the picture's corner, the hole from the frame's.
    _maskPosition = _photo->position() + blockCorner(_missingBlock);
    _hole->clear().fill(maskOutline(type), {.color = BLACK});
    _hole->setPosition(_maskPosition);
    _hole->setVisible(true);
    _holeEdge->setTexture(textures("hole_").at(type));
    _holeEdge->place({.at = _maskPosition, .visible = true});
}

void PhotoFrame::reveal() {
    _hole->setVisible(false);
    _holeEdge->setVisible(false);
}

Piece::Piece() {
    setPivot({BLOCK_SIZE / 2, BLOCK_SIZE / 2});
    setFilter(Filter::dropShadow());
}

void Piece::cut(const Texture& photo, int type, int block) {
    _type = type;
    _missingBlock = block;
    // The picture is shifted back by the block's corner, (25, 25) for block 0, so that the block
    // falls inside the outline.
    clear().fill(maskOutline(type), {.texture = photo, .textureOrigin = -blockCorner(block)});
}

}  // namespace velko::zidevizadeda
