/*
 * Declares the texture "bg" as the ground that SortingSpheres is played on.
 */
#include "activity/PlayGround.h"

namespace velko::sortingspheres {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "SortingSpheres", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::sortingspheres
