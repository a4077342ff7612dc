#include "activity/TutorialGround.h"

namespace velko::veviradezar {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VeviRadezar",
     .tint = 0x8ABFC6,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::veviradezar
