/*
 * Declares tiled "paper" in tint 0x003643 as the ground behind "ZuruzUduvazudiv" in play.
 */
#include "activity/PlayGround.h"

namespace velko::zuruzuduvazudiv {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZuruzUduvazudiv", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x003643}}};

}  // namespace
}  // namespace velko::zuruzuduvazudiv
