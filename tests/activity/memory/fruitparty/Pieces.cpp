/*
 * Declares the pictures of FruitParty's pieces, by one pattern, fruit_*.
 */
#include "activity/Pieces.h"

namespace velko::fruitparty {
namespace {

const Declared<PiecesRow> pieces{{.game = "FruitParty", .pictures = {"fruit_*"}}};

}  // namespace
}  // namespace velko::fruitparty
