#include "activity/TutorialGround.h"

namespace velko::zidevizadeda {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZideviZadeda",
     .tint = 0xFF473E,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::zidevizadeda
