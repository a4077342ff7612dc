/*
 * Declares DedaziRere's tutorial ground row, giving just the tint 0x767812.
 */
#include "activity/TutorialGround.h"

namespace velko::dedazirere {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "DedaziRere", .tint = 0x767812}};

}  // namespace
}  // namespace velko::dedazirere
