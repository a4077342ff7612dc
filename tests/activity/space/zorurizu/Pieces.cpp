/*
 * Lists the picture names, two by wildcard, declared as "ZoruRizu" pieces.
 */
#include "activity/Pieces.h"

namespace velko::zorurizu {
namespace {

const Declared<PiecesRow> pieces{{.game = "ZoruRizu", .pictures = {"nabi_*", "pang_*", "arbor"}}};

}  // namespace
}  // namespace velko::zorurizu
