/*
 * Declares the ground that ClearGoods is played on, cleargoods_bg under a black veil running from
 * 0.8 to 0.5.
 */
#include "activity/PlayGround.h"

namespace velko::cleargoods {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ClearGoods",
     .ground = {.texture = "cleargoods_bg", .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})}}};

}  // namespace
}  // namespace velko::cleargoods
