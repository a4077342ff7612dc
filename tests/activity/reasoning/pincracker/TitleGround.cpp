/*
 * Declares PinCracker's title ground, tinting the paper as the tutorial ground does.
 */
#include "activity/TitleGround.h"

namespace velko::pincracker {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "PinCracker", .ground = titlePaper("paper", 0x730B11)}}};

}  // namespace
}  // namespace velko::pincracker
