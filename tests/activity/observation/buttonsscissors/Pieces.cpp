/*
 * Declares the pieces of ButtonsScissors: the button_prototype_* pictures and the thread.
 */
#include "activity/Pieces.h"

namespace velko::buttonsscissors {
namespace {

const Declared<PiecesRow> pieces{{.game = "ButtonsScissors", .pictures = {"button_prototype_*", "thread"}}};

}  // namespace
}  // namespace velko::buttonsscissors
