/*
 * Declares the tinted paper that lies behind Make13's title.
 */
#include "activity/TitleGround.h"

namespace velko::make13 {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Make13", .ground = titlePaper("paper", 0x6369C7)}}};

}  // namespace
}  // namespace velko::make13
