/*
 * Declares which pictures are DaroZuvAri's pieces, and two places where noto art may be shared
 * with the scenery: the title's garden, and the lawn and tutorial garden. Each carries its reason.
 */
#include "activity/Pieces.h"

namespace velko::darozuvari {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DaroZuvAri",
     .pictures = {"bug_jigsaw_*", "bug_idle_*", "bug_move_*"},
     .shared = {{.art = "noto:*",
                 .in = {"title_*", "lawn_title"},
                 .why = "the title's garden beds and lawn, behind the title, where nothing is played"},
                {.art = "noto:*",
                 .in = {"lawn_sunlit", "tutorial_garden*"},
                 .why = "the pieces are jigsaw cuts of one picture, placed by outline and by their part of "
                        "it; a leaf or flower on the lawn round the board is whole and no cut"}}}};

}  // namespace
}  // namespace velko::darozuvari
