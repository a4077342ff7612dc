/*
 * Grounds the play on `full_bg`, leaving fit and tint at their defaults.
 */
#include "activity/PlayGround.h"

namespace velko::veviradezar {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "VeviRadezar", .ground = {.texture = "full_bg"}}};

}  // namespace
}  // namespace velko::veviradezar
