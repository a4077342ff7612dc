#include "activity/TutorialGround.h"

namespace velko::zadiz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Zadiz",
     .tint = 0x552211,
     .departs = {{Aspect::shows, "the play's table and a room of ours round the demo hide the paper"}}}};

}  // namespace
}  // namespace velko::zadiz
