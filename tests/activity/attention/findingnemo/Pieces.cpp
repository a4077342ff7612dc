/*
 * Declares FindingNemo's pieces: the pictures whose names begin with fish_.
 */
#include "activity/Pieces.h"

namespace velko::findingnemo {
namespace {

const Declared<PiecesRow> pieces{{.game = "FindingNemo", .pictures = {"fish_*"}}};

}  // namespace
}  // namespace velko::findingnemo
