/*
 * Lists ZideviZadeda's piece pictures by two patterns, and the one drawing, noto:carrot, that they
 * share with the rabbit, with the reason it may appear there.
 */
#include "activity/Pieces.h"

namespace velko::zidevizadeda {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "ZideviZadeda",
     .pictures = {"hole_*", "photo_*"},
     .shared = {{.art = "noto:carrot",
                 .in = {"rabbit"},
                 .why = "the rabbit customer's coat print, on a customer who takes no touch and away from "
                        "the framed picture's hole and its pieces, where the child looks"}}}};

}  // namespace
}  // namespace velko::zidevizadeda
