/*
 * Names the pictures that count as Jigsaw's pieces, by one pattern.
 */
#include "activity/Pieces.h"

namespace velko::jigsaw {
namespace {

const Declared<PiecesRow> pieces{{.game = "Jigsaw", .pictures = {"jigsaw_*"}}};

}  // namespace
}  // namespace velko::jigsaw
