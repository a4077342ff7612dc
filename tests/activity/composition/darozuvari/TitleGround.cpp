/*
 * Declares DaroZuvAri's title ground: the paper in the play's tint.
 */
#include "activity/TitleGround.h"

namespace velko::darozuvari {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "DaroZuvAri", .ground = titlePaper("paper", 0x9E9313)}}};

}  // namespace
}  // namespace velko::darozuvari
