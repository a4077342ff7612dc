/*
 * Declares FoodTruck's tutorial ground: the title's 0x730B11 as tint, 0.15 for shows, and a note
 * on what covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::foodtruck {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FoodTruck",
     .tint = 0x730B11,
     .shows = 0.15,
     .covers = "Its demo Game is scaled 0.9; \"the layers from back to front: the background \"beach\" at "
               "scale 2\""}};

}  // namespace
}  // namespace velko::foodtruck
