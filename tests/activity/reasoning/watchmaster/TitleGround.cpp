/*
 * Declares WatchMaster's title ground, made by titlePaper from "wood6" and 0xDEDC00.
 */
#include "activity/TitleGround.h"

namespace velko::watchmaster {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "WatchMaster", .ground = titlePaper("wood6", 0xDEDC00)}}};

}  // namespace
}  // namespace velko::watchmaster
