/*
 * Declares LonelyGhost's title ground, made by titlePaper from "paper" and 0xB47916.
 */
#include "activity/TitleGround.h"

namespace velko::lonelyghost {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "LonelyGhost", .ground = titlePaper("paper", 0xB47916)}}};

}  // namespace
}  // namespace velko::lonelyghost
