/*
 * Declares ArrowSwipe's play ground, in the tint its title row also uses.
 */
#include "activity/PlayGround.h"

namespace velko::arrowswipe {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ArrowSwipe", .ground = {.texture = "bg", .tint = 0x4DB8FF}}};

}  // namespace
}  // namespace velko::arrowswipe
