/*
 * Declares DazuvAreRoze's tutorial ground: its tint, how much of it shows (0.15) and, in words,
 * what covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::dazuvareroze {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DazuvAreRoze",
     .tint = 0x9E9313,
     .shows = 0.15,
     .covers = "two shelf boards, and \"A background layer holding the table: the image \"wood_table\" at x "
               "= 0, y = BOARD_OFFSET + 64\""}};

}  // namespace
}  // namespace velko::dazuvareroze
