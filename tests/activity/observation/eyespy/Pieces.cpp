/*
 * Declares EyeSpy's pieces by one name pattern instead of picture by picture.
 */
#include "activity/Pieces.h"

namespace velko::eyespy {
namespace {

const Declared<PiecesRow> pieces{{.game = "EyeSpy", .pictures = {"item_*"}}};

}  // namespace
}  // namespace velko::eyespy
