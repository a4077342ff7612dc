/*
 * Gives Rovaridad2's title the paper of its play ground, tinted 0xBBDEFB.
 */
#include "activity/TitleGround.h"

namespace velko::rovaridad2 {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Rovaridad2", .ground = titlePaper("paper", 0xBBDEFB)}}};

}  // namespace
}  // namespace velko::rovaridad2
