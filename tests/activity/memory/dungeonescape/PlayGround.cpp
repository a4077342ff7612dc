/*
 * Declares DungeonEscape's play ground, the texture bg without further settings.
 */
#include "activity/PlayGround.h"

namespace velko::dungeonescape {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "DungeonEscape", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::dungeonescape
