/*
 * Registers one exception for SpaceTraveler: a planet picture may reach beyond the right edge,
 * where the next planet peeks in.
 */
#include "activity/Exceptions.h"

namespace velko::spacetraveler {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "SpaceTraveler",
     .caughtAsMeant = {{"Planet/Image beyond the right edge", BOTH,
                        "the next planet peeks in, half seen, from the right edge, as the way on: 169 x 172 "
                        "at (1165, 274) from 20.3 s"}}}};

}  // namespace
}  // namespace velko::spacetraveler
