/*
 * Declares the ground of Musician's title, built by titlePaper from "paper" and 0x0057AE.
 */
#include "activity/TitleGround.h"

namespace velko::musician {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Musician", .ground = titlePaper("paper", 0x0057AE)}}};

}  // namespace
}  // namespace velko::musician
