/*
 * Declares the title ground of Collapse: its paper tinted 0x02294C.
 */
#include "activity/TitleGround.h"

namespace velko::collapse {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Collapse", .ground = titlePaper("paper", 0x02294C)}}};

}  // namespace
}  // namespace velko::collapse
