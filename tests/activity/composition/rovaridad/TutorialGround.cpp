/*
 * Sets the tutorial's metal ground, of which a share of 0.3 shows.
 */
#include "activity/TutorialGround.h"

namespace velko::rovaridad {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Rovaridad", .texture = "Metal3", .shows = 0.3}};

}  // namespace
}  // namespace velko::rovaridad
