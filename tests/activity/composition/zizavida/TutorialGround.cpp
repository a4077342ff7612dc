#include "activity/TutorialGround.h"

namespace velko::zizavida {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZizAvida",
     .tint = 0x007DB5,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zizavida
