/*
 * Declares that WhoLiar's title lies on paper tinted sea blue.
 */
#include "activity/TitleGround.h"

namespace velko::wholiar {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "WhoLiar", .ground = titlePaper("paper", 0x0D47A1)}}};

}  // namespace
}  // namespace velko::wholiar
