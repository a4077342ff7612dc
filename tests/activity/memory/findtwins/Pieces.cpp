/*
 * Declares the pictures of FindTwins' pieces, the card faces and their back.
 */
#include "activity/Pieces.h"

namespace velko::findtwins {
namespace {

const Declared<PiecesRow> pieces{{.game = "FindTwins", .pictures = {"card_*", "backcard"}}};

}  // namespace
}  // namespace velko::findtwins
