/*
 * Declares the ground of EightSquare's tutorial: the tint of its title's paper, the share that
 * shows, and what the demo has at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::eightsquare {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "EightSquare",
                                                  .tint = 0x90CAF9,
                                                  .shows = 0.52,
                                                  .demoAtTheArrow = "the plot's frame, where play lays it"}};

}  // namespace
}  // namespace velko::eightsquare
