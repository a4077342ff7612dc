/*
 * Declares LonelyGhost's play ground: the texture "bg" with no veil.
 */
#include "activity/PlayGround.h"

namespace velko::lonelyghost {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "LonelyGhost", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::lonelyghost
