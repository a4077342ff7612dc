/*
 * Declares FluffyCuddlies' play ground: the texture "bg", fitted at the top, with no veil.
 */
#include "activity/PlayGround.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FluffyCuddlies", .ground = {.texture = "bg", .fit = Fit::top, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::fluffycuddlies
