/*
 * Declares BrainPatterns' play ground, the texture main_bg without further settings.
 */
#include "activity/PlayGround.h"

namespace velko::brainpatterns {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "BrainPatterns", .ground = {.texture = "main_bg"}}};

}  // namespace
}  // namespace velko::brainpatterns
