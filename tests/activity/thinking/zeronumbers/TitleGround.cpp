/*
 * Declares ZeroNumbers' title ground: paper tinted 0x006AB4.
 */
#include "activity/TitleGround.h"

namespace velko::zeronumbers {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ZeroNumbers", .ground = titlePaper("paper", 0x006AB4)}}};

}  // namespace
}  // namespace velko::zeronumbers
