#include "activity/TutorialGround.h"

namespace velko::differences {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Differences",
     .texture = "wood6",
     .tint = 0x006A30,
     .paperApart = "\"paper\" (backgrounds), \"wood6\" (tutorial background)",
     // The two pictures cover more than half of the screen, and leave the table round them.
     .shows = 0.36}};

}  // namespace
}  // namespace velko::differences
