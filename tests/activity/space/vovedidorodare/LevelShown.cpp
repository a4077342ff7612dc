/*
 * Declares that VovedIdoRodare shows a new level with its board, after 1s.
 */
#include "activity/LevelShown.h"

namespace velko::vovedidorodare {
namespace {

const Declared<LevelShownRow> levelShown{
    {.game = "VovedIdoRodare", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::vovedidorodare
