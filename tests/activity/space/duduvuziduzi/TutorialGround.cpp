/*
 * Declares DuDuvuziDuzi's tutorial ground: its tint, that none of it shows (0) and, in words, what
 * covers it.
 */
#include "activity/TutorialGround.h"

namespace velko::duduvuziduzi {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "DuDuvuziDuzi",
     .tint = 0x008000,
     .shows = 0,
     .covers = "background group: the landscape image (bgTexture); over it _bg, a black rectangle of 1280 × "
               "960 at alpha 0.75"}};

}  // namespace
}  // namespace velko::duduvuziduzi
