/*
 * A static row giving alien_bg as the ground of GrowVelko's play.
 */
#include "activity/PlayGround.h"

namespace velko::growvelko {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "GrowVelko", .ground = {.texture = "alien_bg"}}};

}  // namespace
}  // namespace velko::growvelko
