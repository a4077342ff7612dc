/*
 * Declares the texture names and wildcard patterns listed as BunnyHop2's pieces.
 */
#include "activity/Pieces.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "BunnyHop2", .pictures = {"froggy_*", "island", "item*", "pumpkin_0"}}};

}  // namespace
}  // namespace velko::bunnyhop2
