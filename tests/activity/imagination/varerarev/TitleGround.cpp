/*
 * Records VareRarev's title paper: the play's grass picture with the colour 0x336633.
 */
#include "activity/TitleGround.h"

namespace velko::varerarev {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VareRarev", .ground = titlePaper("tile_grass", 0x336633)}}};

}  // namespace
}  // namespace velko::varerarev
