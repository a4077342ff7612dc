/*
 * Declares IceRink's play ground: the texture icerink_bg, fitted to the bottom.
 */
#include "activity/PlayGround.h"

namespace velko::icerink {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "IceRink", .ground = {.texture = "icerink_bg", .fit = Fit::bottom}}};

}  // namespace
}  // namespace velko::icerink
