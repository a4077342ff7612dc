/*
 * Declares FindThePug's play ground: the texture "bg", fitted at the top, with no veil.
 */
#include "activity/PlayGround.h"

namespace velko::findthepug {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FindThePug", .ground = {.texture = "bg", .fit = Fit::top, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::findthepug
