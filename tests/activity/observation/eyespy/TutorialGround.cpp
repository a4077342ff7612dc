/*
 * Declares how much of the EyeSpy tutorial's ground shows, and what the demo has at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::eyespy {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "EyeSpy", .shows = 0.90, .demoAtTheArrow = "the right edge of the field the pictures fall in"}};

}  // namespace
}  // namespace velko::eyespy
