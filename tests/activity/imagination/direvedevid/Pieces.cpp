/*
 * Declares DirevEdevid's pieces by one name pattern, `veggi_*`, not singly.
 */
#include "activity/Pieces.h"

namespace velko::direvedevid {
namespace {

const Declared<PiecesRow> pieces{{.game = "DirevEdevid", .pictures = {"veggi_*"}}};

}  // namespace
}  // namespace velko::direvedevid
