/*
 * Gives the "ZuruzUduvazudiv" title the same "paper" and tint as in play.
 */
#include "activity/TitleGround.h"

namespace velko::zuruzuduvazudiv {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ZuruzUduvazudiv", .ground = titlePaper("paper", 0x003643)}}};

}  // namespace
}  // namespace velko::zuruzuduvazudiv
