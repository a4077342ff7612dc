/*
 * Declares DozuRerizi's piece pictures, one by exact name and two by pattern.
 */
#include "activity/Pieces.h"

namespace velko::dozurerizi {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DozuRerizi", .pictures = {"lotus_leaf", "water_plant_*", "frog_*"}}};

}  // namespace
}  // namespace velko::dozurerizi
