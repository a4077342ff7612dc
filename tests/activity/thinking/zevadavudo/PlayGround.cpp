/*
 * Declares ZevAdaVudo's tiled play ground; its title and tutorial rows repeat the tint.
 */
#include "activity/PlayGround.h"

namespace velko::zevadavudo {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZevAdaVudo", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x004E37}}};

}  // namespace
}  // namespace velko::zevadavudo
