#include "activity/Pieces.h"

namespace velko::direvedevid {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DirevEdevid",
     .pictures = {"veggi_*"},
     .stillToMend = {{.art = "noto:carrot",
                      .in = {"farm_side", "farm_lane"},
                      .why = "the play's farm puts a carrot in its harvest basket and lane, beside the field "
                             "of vegetables that the child lines up"}}}};

}  // namespace
}  // namespace velko::direvedevid
