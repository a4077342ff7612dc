/*
 * Declares the ground of ZevAdaVudo's tutorial: its tint, how much of it shows, what covers it and
 * what lies at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::zevadavudo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZevAdaVudo",
     .tint = 0x004E37,
     .shows = 0,
     .covers = "Ground: drawn once when the Game is made, into a render texture of 1280 × scaledHeight, from "
               "the image \"iso_tile\"",
     .demoAtTheArrow = "the lawn's flowers and clover, strewn over the play's ground"}};

}  // namespace
}  // namespace velko::zevadavudo
