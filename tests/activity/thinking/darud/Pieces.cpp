/*
 * Declares Darud's pieces by picture name, covering the play's fruits and the tutorial's.
 */
#include "activity/Pieces.h"

namespace velko::darud {
namespace {

const Declared<PiecesRow> pieces{{.game = "Darud", .pictures = {"fruit_*", "darud*"}}};

}  // namespace
}  // namespace velko::darud
