#include "activity/Exceptions.h"

namespace velko::zavidarid {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ZaviDarid",
     .caughtAsMeant = {
         {"Faucet/Image under the centre box", 720,
          "the faucet's pipe runs up behind the dashboard to the reservoir out of sight, as the rules stand "
          "it on the top edge; the faucet hangs whole below the boxes: 69 x 64 at (460, 0) from 26.5 s"},
         {"Faucet/Image under the left box", 720,
          "the faucet's pipe runs up behind the dashboard to the reservoir out of sight, as the rules stand "
          "it on the top edge; the faucet hangs whole below the boxes: 69 x 64 at (301, 0) from 32.3 s"}}}};

}  // namespace
}  // namespace velko::zavidarid
