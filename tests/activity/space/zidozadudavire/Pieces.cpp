/*
 * Declares by name pattern which pictures are this game's pieces: hero, roofs, walls and the log.
 */
#include "activity/Pieces.h"

namespace velko::zidozadudavire {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "ZidozAduDavire", .pictures = {"hero_*", "roof_*", "wall_*", "log_source"}}};

}  // namespace
}  // namespace velko::zidozadudavire
