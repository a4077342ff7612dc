/*
 * Declares which pictures are DazuvAreRoze's pieces, as six name patterns ending in a wildcard.
 */
#include "activity/Pieces.h"

namespace velko::dazuvareroze {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DazuvAreRoze", .pictures = {"cup_*", "fruit_*", "music_*", "sweet_*", "tool_*", "toy_*"}}};

}  // namespace
}  // namespace velko::dazuvareroze
