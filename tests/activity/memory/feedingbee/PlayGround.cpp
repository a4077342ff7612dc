/*
 * Declares the ground FeedingBee is played on, a tiled, tinted paper texture.
 */
#include "activity/PlayGround.h"

namespace velko::feedingbee {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FeedingBee", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x004D00}}};

}  // namespace
}  // namespace velko::feedingbee
