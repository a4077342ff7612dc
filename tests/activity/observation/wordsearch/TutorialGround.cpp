/*
 * Registers the WordSearch row of tutorial grounds at start-up: its texture and tint, and what
 * covers them.
 */
#include "activity/TutorialGround.h"

namespace velko::wordsearch {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WordSearch",
     .texture = "NaturalT-027",
     .tint = 0x5861A9,
     .shows = 0.3,
     .covers = "Its demo is a full-size Game (its board of \"tile_marble\" cells)"}};

}  // namespace
}  // namespace velko::wordsearch
