/*
 * Declares that the title of DoviduRuvavizi lies on the paper tinted 0x928921.
 */
#include "activity/TitleGround.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DoviduRuvavizi", .ground = titlePaper("paper", 0x928921)}}};

}  // namespace
}  // namespace velko::doviduruvavizi
