/*
 * Declares the texture `bg` as the ground of Collapse.
 */
#include "activity/PlayGround.h"

namespace velko::collapse {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "Collapse", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::collapse
