/*
 * Declares the ground of HighwayPatrol's tutorial: its tint, how much of it shows and what covers
 * it.
 */
#include "activity/TutorialGround.h"

namespace velko::highwaypatrol {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "HighwayPatrol",
     .tint = 0xBC601B,
     .shows = 0.42,
     .covers = "a demo Game, scaled to 0.75 and centred on the screen by its bounds"}};

}  // namespace
}  // namespace velko::highwaypatrol
