/*
 * Declares that RuvaVuru shows a new level with the board, after 1 s.
 */
#include "activity/LevelShown.h"

namespace velko::ruvavuru {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "RuvaVuru", .when = NewLevel::withBoard, .after = 1s, .box = Label::hole}};

}  // namespace
}  // namespace velko::ruvavuru
