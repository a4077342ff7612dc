/*
 * Declares that the title of EightSquare lies on the paper tinted 0x90CAF9.
 */
#include "activity/TitleGround.h"

namespace velko::eightsquare {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "EightSquare", .ground = titlePaper("paper", 0x90CAF9)}}};

}  // namespace
}  // namespace velko::eightsquare
