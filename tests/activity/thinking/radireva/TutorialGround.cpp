/*
 * Declares RadirEva's tutorial ground with a tint alone, 0x26354D.
 */
#include "activity/TutorialGround.h"

namespace velko::radireva {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "RadirEva", .tint = 0x26354D}};

}  // namespace
}  // namespace velko::radireva
