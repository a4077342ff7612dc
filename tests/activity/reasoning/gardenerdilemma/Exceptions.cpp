/*
 * Declares GardenerDilemma over budget at 24 draw calls, since its packets' overlapping cards,
 * pictures and labels are drawn in turn.
 */
#include "activity/Exceptions.h"

namespace velko::gardenerdilemma {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "GardenerDilemma",
     .overBudget =
         OverBudget{.drawCalls = 24,
                    .why = "the seed packets' cards, their pictures and the labels over them overlap "
                           "one another in turn across the garden, so that each is drawn in its turn"}}};

}  // namespace
}  // namespace velko::gardenerdilemma
