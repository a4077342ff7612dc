/*
 * Declares DirevEdevid's play ground by its texture `bg` alone.
 */
#include "activity/PlayGround.h"

namespace velko::direvedevid {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "DirevEdevid", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::direvedevid
