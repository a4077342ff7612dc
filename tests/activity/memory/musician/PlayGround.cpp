/*
 * Declares Musician's play ground: the bg texture, fitted by Fit::bottom, with no tint given.
 */
#include "activity/PlayGround.h"

namespace velko::musician {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "Musician", .ground = {.texture = "bg", .fit = Fit::bottom}}};

}  // namespace
}  // namespace velko::musician
