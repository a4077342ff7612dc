/*
 * Declares Battleship's tutorial ground in one row: its tint, the same 0x0055AA that
 * TutorialSea.cpp hands to its grey-paper check, and what covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::battleship {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Battleship",
     .tint = 0x0055AA,
     .shows = 0.4,
     .covers = "a demo Game (prepare(1), untouchable) in its game layer; a field: \"a 600 × 600 cyan "
               "(0x00FFFF) rectangle; the water\"",
     .demoUnderTheBand = "the player's field's top row, laid at y 92 as in play"}};

}  // namespace
}  // namespace velko::battleship
