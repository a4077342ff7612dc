/*
 * Gives Rovaridad's title the metal of its play ground, with no tint.
 */
#include "activity/TitleGround.h"

namespace velko::rovaridad {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Rovaridad", .ground = titlePaper("Metal3")}}};

}  // namespace
}  // namespace velko::rovaridad
