/*
 * Declares DidoRivuz's title ground, made by titlePaper from "table_cover_3" and 0x4AA5FF.
 */
#include "activity/TitleGround.h"

namespace velko::didorivuz {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DidoRivuz", .ground = titlePaper("table_cover_3", 0x4AA5FF)}}};

}  // namespace
}  // namespace velko::didorivuz
