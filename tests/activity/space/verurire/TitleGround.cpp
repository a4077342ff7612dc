/*
 * Declares the title's ground: the paper that titlePaper makes with 0x808000.
 */
#include "activity/TitleGround.h"

namespace velko::verurire {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Verurire", .ground = titlePaper("paper", 0x808000)}}};

}  // namespace
}  // namespace velko::verurire
