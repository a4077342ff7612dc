/*
 * Gives the VuzeVadovaz tutorial the same deep green as its title paper.
 */
#include "activity/TutorialGround.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VuzeVadovaz", .tint = 0x00562E, .shows = 0.67}};

}  // namespace
}  // namespace velko::vuzevadovaz
