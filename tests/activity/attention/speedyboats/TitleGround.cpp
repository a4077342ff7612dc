/*
 * Declares the tinted paper that lies behind SpeedyBoats' title.
 */
#include "activity/TitleGround.h"

namespace velko::speedyboats {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "SpeedyBoats", .ground = titlePaper("paper", 0x6369C7)}}};

}  // namespace
}  // namespace velko::speedyboats
