/*
 * Declares the pictures matching sphere_* as the pieces of SortingSpheres.
 */
#include "activity/Pieces.h"

namespace velko::sortingspheres {
namespace {

const Declared<PiecesRow> pieces{{.game = "SortingSpheres", .pictures = {"sphere_*"}}};

}  // namespace
}  // namespace velko::sortingspheres
