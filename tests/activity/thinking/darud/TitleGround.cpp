/*
 * Declares Darud's title ground row: "paper" with colour 0x90CAF9.
 */
#include "activity/TitleGround.h"

namespace velko::darud {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Darud", .ground = titlePaper("paper", 0x90CAF9)}}};

}  // namespace
}  // namespace velko::darud
