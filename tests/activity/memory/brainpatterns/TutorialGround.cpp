/*
 * Declares BrainPatterns' tutorial ground: its tint and a shows of 0.7.
 */
#include "activity/TutorialGround.h"

namespace velko::brainpatterns {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "BrainPatterns", .tint = 0x00654C, .shows = 0.7}};

}  // namespace
}  // namespace velko::brainpatterns
