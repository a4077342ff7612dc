/*
 * Declares RailroadTycoon's tutorial ground with its tint, a shows value of 0.5, and two notes:
 * one names the title and instruction papers, the other the demo board's row under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::railroadtycoon {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "RailroadTycoon",
                                                  .tint = 0x00654C,
                                                  .paperApart = "\"bg_tile\" (title background), \"paper\" "
                                                                "(instruction background)",
                                                  .shows = 0.5,
                                                  .demoUnderTheBand = "the demo board's top row, at y 90"}};

}  // namespace
}  // namespace velko::railroadtycoon
