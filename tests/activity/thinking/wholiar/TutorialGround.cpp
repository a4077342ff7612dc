/*
 * Tints WhoLiar's tutorial with the blue that FreeSlots.cpp mixes in as SEA.
 */
#include "activity/TutorialGround.h"

namespace velko::wholiar {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "WhoLiar", .tint = 0x0D47A1, .shows = 0.83}};

}  // namespace
}  // namespace velko::wholiar
