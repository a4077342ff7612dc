/*
 * Declares WordSearch's pieces as two pictures, each named in full without a wildcard.
 */
#include "activity/Pieces.h"

namespace velko::wordsearch {
namespace {

const Declared<PiecesRow> pieces{{.game = "WordSearch", .pictures = {"letter_paper", "tile_marble"}}};

}  // namespace
}  // namespace velko::wordsearch
