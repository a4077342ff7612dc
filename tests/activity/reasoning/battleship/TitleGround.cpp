/*
 * Declares Battleship's title ground, "paper" in 0x0055AA, the same colour as the tutorial's tint.
 */
#include "activity/TitleGround.h"

namespace velko::battleship {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Battleship", .ground = titlePaper("paper", 0x0055AA)}}};

}  // namespace
}  // namespace velko::battleship
