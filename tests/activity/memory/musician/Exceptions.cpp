/*
 * Declares one finding as meant at height 720: a plank 96 high from y 672 ends at 768, 48 past the
 * edge.
 */
#include "activity/Exceptions.h"

namespace velko::musician {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Musician",
     .caughtAsMeant = {{"PlayGround/Image beyond the bottom edge", 720,
                        "the stage floor, whose lower row of planks the rules lay from y 672, runs on past "
                        "the bottom edge: 96 x 96 at (0, 672) from 17 s"}}}};

}  // namespace
}  // namespace velko::musician
