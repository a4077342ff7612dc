/*
 * Declares ZiradUvEzuzado's title ground: titlePaper made from "paper" and 0x400080.
 */
#include "activity/TitleGround.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ZiradUvEzuzado", .ground = titlePaper("paper", 0x400080)}}};

}  // namespace
}  // namespace velko::ziraduvezuzado
