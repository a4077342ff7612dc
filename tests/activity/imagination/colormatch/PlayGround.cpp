/*
 * Declares the texture ColorMatch_bg as the ground of ColorMatch's play.
 */
#include "activity/PlayGround.h"

namespace velko::colormatch {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "ColorMatch", .ground = {.texture = "ColorMatch_bg"}}};

}  // namespace
}  // namespace velko::colormatch
