/*
 * Declares PinCracker's play ground by texture alone; fit and tint keep their defaults.
 */
#include "activity/PlayGround.h"

namespace velko::pincracker {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "PinCracker", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::pincracker
