/*
 * Declares the bg texture, fitted to the top, as LastPiggy's play ground.
 */
#include "activity/PlayGround.h"

namespace velko::lastpiggy {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "LastPiggy", .ground = {.texture = "bg", .fit = Fit::top}}};

}  // namespace
}  // namespace velko::lastpiggy
