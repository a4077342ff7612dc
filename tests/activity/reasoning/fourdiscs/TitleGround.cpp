/*
 * Declares FourDiscs' title ground: Grass3 in the play ground's green, 0x29702A.
 */
#include "activity/TitleGround.h"

namespace velko::fourdiscs {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FourDiscs", .ground = titlePaper("Grass3", 0x29702A)}}};

}  // namespace
}  // namespace velko::fourdiscs
