/*
 * Declares InsectCatcher's pieces, the insects and birds, by picture wildcards.
 */
#include "activity/Pieces.h"

namespace velko::insectcatcher {
namespace {

const Declared<PiecesRow> pieces{{.game = "InsectCatcher", .pictures = {"insect_*", "Bird*"}}};

}  // namespace
}  // namespace velko::insectcatcher
