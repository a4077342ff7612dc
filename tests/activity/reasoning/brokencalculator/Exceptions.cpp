/*
 * Declares for BrokenCalculator two catches of a bomb's picture, under the left and centre boxes,
 * as meant, both for one shared reason.
 */
#include "activity/Exceptions.h"

namespace velko::brokencalculator {
namespace {

// The two speeds agree at 30 frames a second: 0.25 × 30 = 7.5 and 0.35 × 30 = 10.5.
constexpr const char* SINKS_INTO_VIEW =
    "a bomb slides in by its height and sinks from the top edge, as the rules time its fall, 0.25 to 0.35 a "
    "frame (7.5 to 10.5 units a second): its number shows below the dashboard from the start, and its cap "
    "and "
    "fuse sink out from behind the box within 6 to 8.5 s";

const Declared<Exceptions> exceptions{
    {.game = "BrokenCalculator",
     .caughtAsMeant = {{"Bomb/Image under the left box", BOTH, SINKS_INTO_VIEW},
                       {"Bomb/Image under the centre box", BOTH, SINKS_INTO_VIEW}},
     .hardRuns = {{108}}}};

}  // namespace
}  // namespace velko::brokencalculator
