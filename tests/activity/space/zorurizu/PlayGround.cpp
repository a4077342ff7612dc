/*
 * Declares tiled "paper" in tint 0x1B5E20 as the "ZoruRizu" play ground.
 */
#include "activity/PlayGround.h"

namespace velko::zorurizu {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZoruRizu", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x1B5E20}}};

}  // namespace
}  // namespace velko::zorurizu
