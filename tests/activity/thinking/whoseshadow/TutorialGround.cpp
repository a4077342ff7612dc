/*
 * Declares the tutorial's ground for WhoseShadow: its tint, how much of it shows, and what covers
 * the rest.
 */
#include "activity/TutorialGround.h"

namespace velko::whoseshadow {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WhoseShadow",
     .tint = 0x767812,
     .shows = 0.15,
     .covers = "The background layer: the shop picture \"bg\" drawn at twice its size from (0, 0)"}};

}  // namespace
}  // namespace velko::whoseshadow
