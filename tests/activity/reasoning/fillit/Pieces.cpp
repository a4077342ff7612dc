/*
 * Declares FillIt's piece pictures, three by wildcard and one by full name.
 */
#include "activity/Pieces.h"

namespace velko::fillit {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "FillIt", .pictures = {"piglet_*", "trap_*", "balloon_*", "cannon"}}};

}  // namespace
}  // namespace velko::fillit
