/*
 * Declares which pictures are BunnyHop's pieces, pillar_1 by its full name.
 */
#include "activity/Pieces.h"

namespace velko::bunnyhop {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "BunnyHop", .pictures = {"bunny_0*", "pillar_1", "food_*", "fire_*", "leaves_*"}}};

}  // namespace
}  // namespace velko::bunnyhop
