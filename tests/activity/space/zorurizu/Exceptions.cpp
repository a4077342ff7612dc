/*
 * Registers the layout findings accepted for "ZoruRizu": four board images that lie under the
 * dashboard, and a title picture cut at three of its edges.
 */
#include "activity/Exceptions.h"

namespace velko::zorurizu {
namespace {

// Each reason ends with the size, corner and time of one sighting, for example 74 x 61 at (0, 0),
// which covers x 0 to 74 and y 0 to 61. The right box's entry is no copy of its neighbours: it is
// 46 high and seen from 20.3 s, where the others are 61 high and seen from 25.5 s. The bottom edge
// is not among the title's cuts.
const Declared<Exceptions> exceptions{
    {.game = "ZoruRizu",
     .caughtAsMeant = {{"PlayGround/Image under the back control", BOTH,
                        "the maze's trees, a world larger than the screen whose view is the whole screen, "
                        "run on under the dashboard as the camera follows the cat, its outer wall along the "
                        "top: 74 x 61 at (0, 0) from 25.5 s"},
                       {"PlayGround/Image under the centre box", BOTH,
                        "the maze's trees, a world larger than the screen whose view is the whole screen, "
                        "run on under the dashboard as the camera follows the cat, its outer wall along the "
                        "top: 44 x 61 at (507, 0) from 25.5 s"},
                       {"PlayGround/Image under the left box", BOTH,
                        "the maze's trees, a world larger than the screen whose view is the whole screen, "
                        "run on under the dashboard as the camera follows the cat, its outer wall along the "
                        "top: 44 x 61 at (123, 0) from 25.5 s"},
                       {"PlayGround/Image under the right box", BOTH,
                        "the maze's trees, a world larger than the screen whose view is the whole screen, "
                        "run on under the dashboard as the camera follows the cat, its outer wall along the "
                        "top: 44 x 46 at (1147, 0) from 20.3 s"}},
     .titleCut =
         TitleCut{.cuts = {{"off the left side", BOTH}, {"off the right side", BOTH}, {"off the top", BOTH}},
                  .why = "its forest fills the whole picture"}}};

}  // namespace
}  // namespace velko::zorurizu
