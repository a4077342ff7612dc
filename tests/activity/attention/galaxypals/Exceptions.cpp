#include "activity/Exceptions.h"

namespace velko::galaxypals {
namespace {

// The row comes to rest where the rules put it, with the ships' bottoms 65 units and half a ship down: their
// domes stand behind the dashboard while their numbers lie just below it, and from the level's first frame
// the row sinks into view at 7.5 units a second. The numbers never lie under a box.
constexpr std::string_view DOMES =
    "the ships' domes come in from behind the dashboard and sink into view, clear "
    "of it nine seconds into the level: 120 x 129 at (516, 10) from 19.7 s";
constexpr std::string_view BODIES =
    "the tops of the ships' bodies, over their numbers, sink out from behind the "
    "dashboard in four and a half seconds: 119 x 93 at (516, 43) from 19.7 s";

const Declared<Exceptions> exceptions{{.game = "GalaxyPals",
                                       .caughtAsMeant = {
                                           {"SpaceShip/Clip under the back control", BOTH, DOMES},
                                           {"SpaceShip/Clip under the centre box", BOTH, DOMES},
                                           {"SpaceShip/Clip under the right box", BOTH, DOMES},
                                           {"SpaceShip/Image under the back control", BOTH, BODIES},
                                           {"SpaceShip/Image under the centre box", BOTH, BODIES},
                                           {"SpaceShip/Image under the right box", BOTH, BODIES},
                                       }}};

}  // namespace
}  // namespace velko::galaxypals
