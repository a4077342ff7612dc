/*
 * Declares ArtyAgent's title ground as a title paper made from "bg_tile".
 */
#include "activity/TitleGround.h"

namespace velko::artyagent {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ArtyAgent", .ground = titlePaper("bg_tile")}}};

}  // namespace
}  // namespace velko::artyagent
