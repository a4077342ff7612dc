/*
 * Names the play's pieces by texture: the layers by wildcard, the dish exactly.
 */
#include "activity/Pieces.h"

namespace velko::veviradezar {
namespace {

const Declared<PiecesRow> pieces{{.game = "VeviRadezar", .pictures = {"cake_*", "dish"}}};

}  // namespace
}  // namespace velko::veviradezar
