/*
 * Declares that CandyPool is played on the "bg" texture, fitted by Fit::top.
 */
#include "activity/PlayGround.h"

namespace velko::candypool {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "CandyPool", .ground = {.texture = "bg", .fit = Fit::top}}};

}  // namespace
}  // namespace velko::candypool
