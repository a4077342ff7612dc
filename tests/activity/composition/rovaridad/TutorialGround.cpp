#include "activity/TutorialGround.h"

namespace velko::rovaridad {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Rovaridad",
     .texture = "Metal3",
     .shows = 0.3,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::rovaridad
