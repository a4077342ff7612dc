/*
 * Builds a ship from a tinted body, a cockpit clip and a number, added in that order so that the
 * number lies on top.
 */
#include "SpaceShip.h"

#include "engine/display/Clip.h"

namespace velko::galaxypals {
namespace {

constexpr std::array<Color, 10> COLORS{0xF9C506, 0xF5821F, 0xEA5329, 0xC6401C, 0x832E15,
                                       0xD9E254, 0xC3D82D, 0xA1B426, 0x89941D, 0x595000};
constexpr int NO_PALS = 3;
constexpr Point NUMBER_PLACE{60, 94};

}  // namespace

SpaceShip::SpaceShip(int value, int colorNum) {
    add<Image>({.tint = COLORS.at(colorNum)}, "spaceship");
    // Neighbours wave out of step.
    const auto cockpit = add<Clip>("cockpit" + std::to_string(colorNum % NO_PALS));
    // Colour 7 gets "cockpit1" and starts at frame 7, wrapped to the length of the clip.
    cockpit->setFrame(colorNum % cockpit->frameCount());
    addNumber(NUMBER_PLACE);
    setValue(value);
    setAnchor(BOTTOM_CENTER);
}

}  // namespace velko::galaxypals
