/*
 * Declares the bg texture as the ground MyShadow is played on.
 */
#include "activity/PlayGround.h"

namespace velko::myshadow {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "MyShadow", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::myshadow
