/*
 * Declares the bg texture as VororoDuderoz's play ground, with no tint given.
 */
#include "activity/PlayGround.h"

namespace velko::vororoduderoz {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "VororoDuderoz", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::vororoduderoz
