/*
 * Declares the bg texture as DonutSlamDunk's ground of play, explicitly without a veil.
 */
#include "activity/PlayGround.h"

namespace velko::donutslamdunk {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DonutSlamDunk", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::donutslamdunk
