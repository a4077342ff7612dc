/*
 * A static row giving tiled paper with its own tint as HighwayPatrol's ground.
 */
#include "activity/PlayGround.h"

namespace velko::highwaypatrol {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "HighwayPatrol", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0xBC601B}}};

}  // namespace
}  // namespace velko::highwaypatrol
