/*
 * Declares FindingNemo's tutorial ground in the title's colour, and which demo piece may come near
 * the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::findingnemo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindingNemo",
     .tint = 0x27AAE1,
     .demoAtTheArrow = "the school's last fish, its column kept inside the screen"}};

}  // namespace
}  // namespace velko::findingnemo
