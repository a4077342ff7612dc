/*
 * Declares that BrokenCalculator is played on the "stars" texture, stretched to fit.
 */
#include "activity/PlayGround.h"

namespace velko::brokencalculator {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "BrokenCalculator", .ground = {.texture = "stars", .fit = Fit::stretched}}};

}  // namespace
}  // namespace velko::brokencalculator
