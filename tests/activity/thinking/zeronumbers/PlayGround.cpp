/*
 * Declares ZeroNumbers' ground in play: the bg texture without a veil.
 */
#include "activity/PlayGround.h"

namespace velko::zeronumbers {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZeroNumbers", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::zeronumbers
