/*
 * Names the pieces of Differences by scene, one prefix pattern for each of seven scenes.
 */
#include "activity/Pieces.h"

namespace velko::differences {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "Differences",
     .pictures = {"autumn_*", "bugslife_*", "farm_*", "garden_*", "pond_*", "town_*", "windows_*"}}};

}  // namespace
}  // namespace velko::differences
