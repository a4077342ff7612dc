/*
 * Declares 0x9E9313, the colour of its title's paper, as VovedIdoRodare's tutorial tint.
 */
#include "activity/TutorialGround.h"

namespace velko::vovedidorodare {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VovedIdoRodare", .tint = 0x9E9313}};

}  // namespace
}  // namespace velko::vovedidorodare
