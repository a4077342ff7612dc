/*
 * Registers Zudavozi's tutorial ground: its tint, the share that shows, and in words the board
 * that covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::zudavozi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Zudavozi",
     .tint = 0x800000,
     .shows = 0.44,
     .covers = "a full board of seven words, untouchable, at the origin of the instruction's game layer"}};

}  // namespace
}  // namespace velko::zudavozi
