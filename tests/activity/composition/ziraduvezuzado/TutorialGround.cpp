#include "activity/TutorialGround.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZiradUvEzuzado",
     .tint = 0x400080,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::ziraduvezuzado
