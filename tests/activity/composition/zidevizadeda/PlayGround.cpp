/*
 * Describes ZideviZadeda's play ground: the bg texture fitted to the top at scale 2, without a
 * veil.
 */
#include "activity/PlayGround.h"

namespace velko::zidevizadeda {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ZideviZadeda", .ground = {.texture = "bg", .fit = Fit::top, .scale = 2, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::zidevizadeda
