/*
 * Declares one row that gives MissingBlock's title the paper and tint of its playground.
 */
#include "activity/TitleGround.h"

namespace velko::missingblock {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "MissingBlock", .ground = titlePaper("paper", 0x004080)}}};

}  // namespace
}  // namespace velko::missingblock
