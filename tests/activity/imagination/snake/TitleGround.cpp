/*
 * Declares the Snake title's ground: paper made from GRNPEAS.
 */
#include "activity/TitleGround.h"

namespace velko::snake {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Snake", .ground = titlePaper("GRNPEAS")}}};

}  // namespace
}  // namespace velko::snake
