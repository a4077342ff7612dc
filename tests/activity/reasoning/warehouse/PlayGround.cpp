/*
 * Declares WareHouse's play ground, for which it names only a texture.
 */
#include "activity/PlayGround.h"

namespace velko::warehouse {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "WareHouse", .ground = {.texture = "warehouse_bg"}}};

}  // namespace
}  // namespace velko::warehouse
