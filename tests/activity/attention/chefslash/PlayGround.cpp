/*
 * Declares that ChefSlash's play ground is a texture, not a gradient.
 */
#include "activity/PlayGround.h"

namespace velko::chefslash {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "ChefSlash", .ground = {.texture = "ChefSlash_bg"}}};

}  // namespace
}  // namespace velko::chefslash
