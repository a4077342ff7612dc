/*
 * Declares that RailroadTycoon's title lies on the paper bg_tile, without a tint.
 */
#include "activity/TitleGround.h"

namespace velko::railroadtycoon {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "RailroadTycoon", .ground = titlePaper("bg_tile")}}};

}  // namespace
}  // namespace velko::railroadtycoon
