/*
 * Declares the bg texture as the ground of Verurire's play.
 */
#include "activity/PlayGround.h"

namespace velko::verurire {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "Verurire", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::verurire
