/*
 * Declares that VororoDuderoz's pieces are the pictures whose names start with item_.
 */
#include "activity/Pieces.h"

namespace velko::vororoduderoz {
namespace {

const Declared<PiecesRow> pieces{{.game = "VororoDuderoz", .pictures = {"item_*"}}};

}  // namespace
}  // namespace velko::vororoduderoz
