/*
 * Declares the ground of IceRink's tutorial, tinted 0x008080.
 */
#include "activity/TutorialGround.h"

namespace velko::icerink {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "IceRink", .tint = 0x008080}};

}  // namespace
}  // namespace velko::icerink
