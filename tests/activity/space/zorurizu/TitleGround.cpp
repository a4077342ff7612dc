/*
 * Gives the "ZoruRizu" title the same texture and tint as play.
 */
#include "activity/TitleGround.h"

namespace velko::zorurizu {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ZoruRizu", .ground = titlePaper("paper", 0x1B5E20)}}};

}  // namespace
}  // namespace velko::zorurizu
