#include "activity/TutorialGround.h"

namespace velko::zavidarid {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZaviDarid",
     .tint = 0xFF5722,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zavidarid
