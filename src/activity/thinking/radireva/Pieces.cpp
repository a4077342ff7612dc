/*
 * Makes the nodes that the board shows, which are ground blocks, signs, walls and the dog, and the
 * still pictures for the inventory cards. A tile code or a facing selects the frames by name, and
 * fixed offsets set the pictures within their pieces.
 */
#include "Pieces.h"

#include "engine/assets/AssetManager.h"

namespace velko::radireva {
namespace {

constexpr Playback PIECE_PLAYBACK{.fps = 15};
constexpr Point DOG_OFFSET{20, -45};
constexpr Point SIGN_OFFSET{21, 12};
constexpr Point WALL_OFFSET{14, -22};

std::vector<Texture> framesOf(const std::string& piece, Direction facing) {
    // Indexed by the value of `Direction`, so the order here must follow that enum.
    constexpr std::array ON_SCREEN{"_down_right", "_down_left", "_up_left", "_up_right"};
    return textures(piece + ON_SCREEN[static_cast<int>(facing)]);
}

std::vector<Texture> framesOfSign(Code code) {
    return framesOf(isArrow(code) ? "arrow" : "escalator", headingOf(code));
}

Ptr<Node> makeAnimatedGround(std::string_view picture, std::string_view frames) {
    auto ground = make<Image>(picture);
    ground->add<Clip>({.at = Rect{{}, ISO_TILE}.center(), .anchor = CENTER}, frames);
    return ground;
}

}  // namespace

Ptr<Node> makeGround(Code code) {
    switch (code) {
        case TELEPORT_TILE: return makeAnimatedGround("teleport_base", "teleport_anim");
        case IMPOSSIBLE_TILE: return makeAnimatedGround("pebble_tile", "impassible_");
        case LAVA_TILE: return makeAnimatedGround("lava_tile", "lava_anim_");
        // Walls, arrows and escalators stand on meadow, so their codes end here as well.
        default: return make<Image>("meadow_tile");
    }
}

Ptr<Node> makeSign(Code code) {
    auto sign = make<Node>();
    sign->add<Clip>({.at = SIGN_OFFSET}, framesOfSign(code), PIECE_PLAYBACK);
    return sign;
}

Texture iconOf(Code item) {
    if (item == WALL_TILE) return texture("wall_tile");
    const std::vector<Texture> frames = framesOfSign(item);
    const std::size_t still = isArrow(item) ? 0 : 1;
    // An arrow shows its first frame and an escalator its second; where that frame is lacking, the
    // icon is an empty texture.
    return still < frames.size() ? frames[still] : Texture{};
}

void Wall::build() {
    add<Image>({.at = WALL_OFFSET}, "wall_tile");
}

Robot::Robot(Direction facing)
    : _facing(facing), _clip(add<Clip>({.at = DOG_OFFSET}, framesOf("doggy", facing), PIECE_PLAYBACK)) {}

void Robot::setOrientation(Direction facing) {
    // `std::exchange` stores the new facing and returns the old one, so the frames are replaced
    // only on a real turn. The clip is started either way, since `stop` may have halted it.
    if (std::exchange(_facing, facing) != facing) _clip->setFrames(framesOf("doggy", facing));
    _clip->play();
}

}  // namespace velko::radireva
