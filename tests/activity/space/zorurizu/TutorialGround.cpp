/*
 * Describes what the tutorial's ground covers, in the tint used for play and title; the world's
 * 2176 × 1408 is 17 × 11 tiles of 128.
 */
#include "activity/TutorialGround.h"

namespace velko::zorurizu {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZoruRizu",
     .tint = 0x1B5E20,
     .shows = 0,
     .covers = "The ground image: made once ... from \"ground_tile\", repeated at its natural size over the "
               "whole world (2176 × 1408)",
     .demoAtTheArrow = "the maze's walls of trees, the view of the maze filling the screen",
     .demoUnderTheBand = "the maze's tree walls, scrolled by the camera as in play"}};

}  // namespace
}  // namespace velko::zorurizu
