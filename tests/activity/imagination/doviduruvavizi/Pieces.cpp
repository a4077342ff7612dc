/*
 * Names the pictures of DoviduRuvavizi's pieces, both by pattern.
 */
#include "activity/Pieces.h"

namespace velko::doviduruvavizi {
namespace {

const Declared<PiecesRow> pieces{{.game = "DoviduRuvavizi", .pictures = {"car_*", "motor1_*"}}};

}  // namespace
}  // namespace velko::doviduruvavizi
