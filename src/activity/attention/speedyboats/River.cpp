/*
 * Paints the river's scenery and works out where the lanes run, from the height of the screen and
 * that of the bank picture. The sign of a lane serves as a direction: the lower bank and its
 * shallows are drawn by the same code as the upper ones, turned upside down by a negative scale.
 */
#include "River.h"

#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::speedyboats {
namespace {

constexpr Color WATER_COLOR = 0x1CF4CE;
constexpr int TREE_TILE_SIZE = 256;
constexpr std::string_view BANK_PICTURE = "soil_texture";
/// As far as a boat reaches across its lane from the lane's middle.
constexpr double SHIP_HALF_HEIGHT = 46;

}  // namespace

double laneY(Lane lane) {
    const int laneHeight = static_cast<int>(scaledHeight() - 2 * texture(BANK_PICTURE).height()) / 2;
    // Half a lane's height off the middle of the river: with a screen 640 high and banks of 100,
    // the lanes are 220 high and have their middles at 210 and 430.
    return (scaledHeight() + lane * laneHeight) / 2;
}

Ring<Texture> shuffledTrees() {
    return Ring{rng().shuffled(textures("tree_"))};
}

void addWater(Node& parent) {
    parent.add<Quad>(stageRect().size(), WATER_COLOR);
}

void addMiddleStream(Node& parent) {
    const auto stream = parent.add<Image>("middle_stream");
    stream->setWidth(stageRect().width);
    stream->setY(std::floor((scaledHeight() - stream->height()) / 2));
}

void addBank(Node& parent, Lane side, Ring<Texture>& trees) {
    const int edge = side == UPPER_LANE ? 0 : scaledHeight();
    const int inward = -side;
    const auto bank = parent.add<Image>({.at = {0, edge}}, BANK_PICTURE);
    const Size size = bank->size();
    bank->setScale(stageRect().width / size.width, inward);
    const double treeY = std::floor(edge + inward * size.height / 2);
    for (int x = TREE_TILE_SIZE / 2; x < stageRect().width; x += TREE_TILE_SIZE) {
        parent.add<Image>({.at = {x, treeY}, .anchor = CENTER}, trees.next());
    }
}

void addShallows(Node& parent, Lane side) {
    const double waterline =
        side == UPPER_LANE ? texture(BANK_PICTURE).height() : scaledHeight() - texture(BANK_PICTURE).height();
    const int inward = -side;
    const auto shallows = parent.add<Image>({.at = {0, waterline}}, "shallows");
    // With the lane's middle 110 from the waterline, 64 are left beside a boat: a picture 80 high
    // shrinks to 0.8 of its height, and one of 64 or less keeps its own.
    const double room = std::abs(laneY(side) - waterline) - SHIP_HALF_HEIGHT;
    shallows->setScale(stageRect().width / shallows->width(),
                       inward * std::min(1.0, room / shallows->height()));
}

}  // namespace velko::speedyboats
