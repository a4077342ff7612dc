/*
 * Declares the texture "bg" as the play ground of "ScratchSniff", naming no fit.
 */
#include "activity/PlayGround.h"

namespace velko::scratchsniff {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "ScratchSniff", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::scratchsniff
