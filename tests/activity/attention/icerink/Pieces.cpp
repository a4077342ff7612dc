/*
 * Declares IceRink's pieces by their pictures, with a wildcard for the penguins.
 */
#include "activity/Pieces.h"

namespace velko::icerink {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "IceRink", .pictures = {"penguin_*", "ground_hole", "ground_ice", "wall_foliage"}}};

}  // namespace
}  // namespace velko::icerink
