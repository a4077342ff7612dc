/*
 * Records Videzazo's title paper: the play's bg045 picture with the colour 0x004080.
 */
#include "activity/TitleGround.h"

namespace velko::videzazo {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Videzazo", .ground = titlePaper("bg045", 0x004080)}}};

}  // namespace
}  // namespace velko::videzazo
