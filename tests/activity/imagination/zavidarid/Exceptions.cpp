/*
 * Declares the two overlaps in ZaviDarid that are accepted as meant, each with the pair it
 * concerns and the reason. They differ in which dashboard box the faucet's pipe passes behind, and
 * in the places and times noted for each height.
 */
#include "activity/Exceptions.h"

namespace velko::zavidarid {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZaviDarid",
     .caughtAsMeant = {
         {"Faucet/Image under the centre box", BOTH,
          "the faucet's pipe runs up behind the dashboard to the reservoir out of sight, as the rules stand "
          "it on the top edge; the faucet hangs whole below the boxes: 69 x 64 at (460, 0) from 26.5 s at "
          "720, 71 x 64 at (455, 0) from 41.5 s at 960"},
         {"Faucet/Image under the left box", BOTH,
          "the faucet's pipe runs up behind the dashboard to the reservoir out of sight, as the rules stand "
          "it on the top edge; the faucet hangs whole below the boxes: 69 x 64 at (301, 0) from 32.3 s at "
          "720, 71 x 64 at (216, 0) from 48 s at 960"}}}};

}  // namespace
}  // namespace velko::zavidarid
