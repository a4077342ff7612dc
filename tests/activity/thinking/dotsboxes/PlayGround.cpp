/*
 * Declares the DotsBoxes play ground: texture "bg" with no veil.
 */
#include "activity/PlayGround.h"

namespace velko::dotsboxes {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DotsBoxes", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::dotsboxes
