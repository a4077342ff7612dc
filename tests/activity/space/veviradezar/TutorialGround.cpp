/*
 * Declares the tutorial's tint, which the bakery's paper test repeats as `TINT`; change both
 * together.
 */
#include "activity/TutorialGround.h"

namespace velko::veviradezar {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VeviRadezar", .tint = 0x8ABFC6, .shows = 0.67}};

}  // namespace
}  // namespace velko::veviradezar
