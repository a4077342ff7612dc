/*
 * Declares FastClick's PlayGroundRow, with the texture FastClick_bg for its ground.
 */
#include "activity/PlayGround.h"

namespace velko::fastclick {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "FastClick", .ground = {.texture = "FastClick_bg"}}};

}  // namespace
}  // namespace velko::fastclick
