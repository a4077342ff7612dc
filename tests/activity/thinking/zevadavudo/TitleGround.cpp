/*
 * Declares the title's ground, with the texture and tint of play.
 */
#include "activity/TitleGround.h"

namespace velko::zevadavudo {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ZevAdaVudo", .ground = titlePaper("paper", 0x004E37)}}};

}  // namespace
}  // namespace velko::zevadavudo
