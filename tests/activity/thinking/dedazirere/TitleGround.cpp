/*
 * Declares DedaziRere's title ground row: "paper" with colour 0x767812.
 */
#include "activity/TitleGround.h"

namespace velko::dedazirere {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "DedaziRere", .ground = titlePaper("paper", 0x767812)}}};

}  // namespace
}  // namespace velko::dedazirere
