/*
 * Lists the thirteen pictures that count as VovedIdoRodare's pieces, the two bun halves and the
 * fillings between them.
 */
#include "activity/Pieces.h"

namespace velko::vovedidorodare {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "VovedIdoRodare",
     .pictures = {"bottom_bun", "top_bun", "beef_steak", "lettuce", "cheddar", "roquefort", "fried_egg",
                  "bacon", "chorizo", "pepper", "pickled_onions", "pineapple", "vegetables"}}};

}  // namespace
}  // namespace velko::vovedidorodare
