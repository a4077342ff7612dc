/*
 * Declares the new-level row of "ScratchSniff": `withBoard`, with 1.5 seconds as its `after`.
 */
#include "activity/LevelShown.h"

namespace velko::scratchsniff {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "ScratchSniff", .when = NewLevel::withBoard, .after = 1.5s}};

}  // namespace
}  // namespace velko::scratchsniff
