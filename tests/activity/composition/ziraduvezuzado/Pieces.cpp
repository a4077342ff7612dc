/*
 * Declares stone and holder as the piece pictures of ZiradUvEzuzado.
 */
#include "activity/Pieces.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<PiecesRow> pieces{{.game = "ZiradUvEzuzado", .pictures = {"stone", "holder"}}};

}  // namespace
}  // namespace velko::ziraduvezuzado
