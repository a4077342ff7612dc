/*
 * Declares the ground of RuvaVuru's title: paper tinted 0x003643.
 */
#include "activity/TitleGround.h"

namespace velko::ruvavuru {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "RuvaVuru", .ground = titlePaper("paper", 0x003643)}}};

}  // namespace
}  // namespace velko::ruvavuru
