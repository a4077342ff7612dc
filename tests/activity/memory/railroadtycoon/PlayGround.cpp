/*
 * Declares RailroadTycoon's play ground as the texture bg, fitted to the bottom.
 */
#include "activity/PlayGround.h"

namespace velko::railroadtycoon {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "RailroadTycoon", .ground = {.texture = "bg", .fit = Fit::bottom}}};

}  // namespace
}  // namespace velko::railroadtycoon
