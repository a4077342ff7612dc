/*
 * Declares Musician's tutorial ground: the title's 0x0057AE as tint, with 0.55 for shows.
 */
#include "activity/TutorialGround.h"

namespace velko::musician {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Musician", .tint = 0x0057AE, .shows = 0.55}};

}  // namespace
}  // namespace velko::musician
