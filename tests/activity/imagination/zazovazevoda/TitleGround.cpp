/*
 * Registers the title's ground for Zazovazevoda, a titlePaper of wood6 tinted 0x817612.
 */
#include "activity/TitleGround.h"

namespace velko::zazovazevoda {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "Zazovazevoda", .ground = titlePaper("wood6", 0x817612)}}};

}  // namespace
}  // namespace velko::zazovazevoda
