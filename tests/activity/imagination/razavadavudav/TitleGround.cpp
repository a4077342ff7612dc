/*
 * Declares the RazavadaVudav title's ground: the "paper" paper, made with 0x008000.
 */
#include "activity/TitleGround.h"

namespace velko::razavadavudav {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "RazavadaVudav", .ground = titlePaper("paper", 0x008000)}}};

}  // namespace
}  // namespace velko::razavadavudav
