/*
 * Declares DidoRivuz's tutorial ground: its tint, how much shows (0.6) and, in words, how its
 * paper differs from the title's.
 */
#include "activity/TutorialGround.h"

namespace velko::didorivuz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DidoRivuz",
     .tint = 0x4AA5FF,
     .paperApart = "Title: background texture \"table_cover_3\" tinted 0x4AA5FF; Instruction: background "
                   "\"paper\" tinted 0x4AA5FF",
     .shows = 0.6}};

}  // namespace
}  // namespace velko::didorivuz
