#include "activity/TutorialGround.h"

namespace velko::verurire {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Verurire",
     .tint = 0x808000,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::verurire
