#include "activity/TutorialGround.h"

namespace velko::vovedidorodare {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VovedIdoRodare",
     .tint = 0x9E9313,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::vovedidorodare
