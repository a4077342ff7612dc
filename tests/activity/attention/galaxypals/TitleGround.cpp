/*
 * A static row giving GalaxyPals' title paper the same colour as its tutorial.
 */
#include "activity/TitleGround.h"

namespace velko::galaxypals {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "GalaxyPals", .ground = titlePaper("paper", 0x031E31)}}};

}  // namespace
}  // namespace velko::galaxypals
