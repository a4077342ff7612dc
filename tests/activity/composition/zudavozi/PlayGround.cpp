/*
 * Registers the texture "bg" as Zudavozi's play ground, without a tint.
 */
#include "activity/PlayGround.h"

namespace velko::zudavozi {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "Zudavozi", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::zudavozi
