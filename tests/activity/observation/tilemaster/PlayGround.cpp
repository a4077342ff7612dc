/*
 * Declares TileMaster's play ground: the bg texture, with the veil explicitly unset.
 */
#include "activity/PlayGround.h"

namespace velko::tilemaster {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "TileMaster", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::tilemaster
