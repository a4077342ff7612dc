/*
 * Declares the MakingNumber row for the play ground: its texture, without a veil.
 */
#include "activity/PlayGround.h"

namespace velko::makingnumber {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "MakingNumber", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::makingnumber
