/*
 * Declares the ground of RuvaVuru's tutorial: its tint, what the game's sky covers, and what the
 * demo shows at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::ruvavuru {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RuvaVuru",
     .tint = 0x003643,
     .shows = 0,
     .covers = "Scene of the Game, back to front: a sky rectangle of colour 0x6ABBFF covering 1280 x "
               "scaledHeight",
     .demoAtTheArrow = "the course's far mountains and hills, their snow and the sky between them"}};

}  // namespace
}  // namespace velko::ruvavuru
