/*
 * Declares the ground that SpaceTraveler is played on: a stretched texture with a tint.
 */
#include "activity/PlayGround.h"

namespace velko::spacetraveler {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "SpaceTraveler", .ground = {.texture = "STARS1", .fit = Fit::stretched, .tint = 0x003643}}};

}  // namespace
}  // namespace velko::spacetraveler
