/*
 * Declares ZaviDarid's title ground as a paper texture in one tint.
 */
#include "activity/TitleGround.h"

namespace velko::zavidarid {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ZaviDarid", .ground = titlePaper("paper", 0xFF5722)}}};

}  // namespace
}  // namespace velko::zavidarid
