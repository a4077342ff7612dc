/*
 * Declares WatchMaster's pieces by two picture patterns, clocks and symbols.
 */
#include "activity/Pieces.h"

namespace velko::watchmaster {
namespace {

const Declared<PiecesRow> pieces{{.game = "WatchMaster", .pictures = {"clock_*", "symbol_*"}}};

}  // namespace
}  // namespace velko::watchmaster
