#include "activity/TutorialGround.h"

namespace velko::artyagent {
namespace {

// On a short screen the gallery's niches, rail and ropes leave just under half of the paper showing (0.495).
const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ArtyAgent",
     .texture = "bg_tile",
     .shows = 0.49,
     .behindTheArrow = "the gallery's pillar, from its floor to its cornice"}};

}  // namespace
}  // namespace velko::artyagent
