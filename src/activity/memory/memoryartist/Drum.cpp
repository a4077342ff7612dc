/*
 * Draws a drum as a picture with a coloured head and a beam that rests one unit tall on it.
 * Playing the drum stretches the beam to the height of the screen over half a second, and only the
 * end of that animation takes the glow off and lets the drum be touched again.
 */
#include "Drum.h"

#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/display/Shape.h"

namespace velko::memoryartist {
namespace {

constexpr std::array<Color, 5> DRUM_COLORS{0xF0533E, 0xFFF21F, 0xB482B9, 0x76A3D7, 0xC4C118};
/// Where the drum's head lies on its picture.
constexpr Rect COVER{49, 17, 94, 17};
constexpr double BEAM_FOOT = COVER.y + 8.5;
constexpr Seconds FIRE_TIME = 0.5s;
constexpr double STRENGTH = 8;

}  // namespace

void Drum::build() {
    const Color color = DRUM_COLORS.at(_index);
    _drum = add<Image>("item_drum");
    add<Shape>({.touchable = false})->fill(Path::ellipse(COVER), {color});
    _beam = add<Quad>({.touchable = false}, Size{COVER.width, 1}, Corners::vertical({color, 1}, {color, 0}));
    setBeam(1);
    setPivot({_drum->width() / 2, _drum->height()});
}

void Drum::setBeam(double height) {
    _beam->setSize({COVER.width, height});
    // Raising the top by the full height keeps the foot at y 25.5 (17 + 8.5), halfway down the
    // head.
    _beam->setPosition({COVER.x, BEAM_FOOT - height});
}

void Drum::play() {
    setTouchable(false);
    playSound("note_" + std::to_string(note()));
    _drum->setFilter(Filter::glow(0xFFFF00, 10, 1, STRENGTH));
    const double rise = scaledHeight();
    animate(FIRE_TIME, [this, rise](double progress) { setBeam(1 + (rise - 1) * progress); }).then([this] {
        setBeam(1);
        _drum->setFilter(std::nullopt);
        setTouchable(true);
    });
}

}  // namespace velko::memoryartist
