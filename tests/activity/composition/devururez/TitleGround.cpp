/*
 * Declares DevurUrez's title ground as `paper` in 0x4A148C, its tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::devururez {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "DevurUrez", .ground = titlePaper("paper", 0x4A148C)}}};

}  // namespace
}  // namespace velko::devururez
