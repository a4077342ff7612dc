/*
 * Declares DozuRerizi's title ground as `paper` in 0x60C2E3, its tutorial's tint too.
 */
#include "activity/TitleGround.h"

namespace velko::dozurerizi {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "DozuRerizi", .ground = titlePaper("paper", 0x60C2E3)}}};

}  // namespace
}  // namespace velko::dozurerizi
