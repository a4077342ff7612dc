/*
 * Declares the KoreanOmok tutorial ground: its tint, the 0.05 that shows, and in words what covers
 * the rest.
 */
#include "activity/TutorialGround.h"

namespace velko::koreanomok {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "KoreanOmok",
     .tint = 0x00562E,
     .shows = 0.05,
     .covers = "a text band ...; the board placed as in play",
     .demoAtTheArrow = "the board's frame, the board filling the screen"}};

}  // namespace
}  // namespace velko::koreanomok
