/*
 * Plays a chain of timed steps over a dark veil, each starting the next by a timer or by the end
 * of a tween. The pots fly in while the prelude sounds, then come the twinkle, the pots' departure
 * with the gift's entrance, and the gift's flight to its destination. close then tells the owner
 * and removes the node.
 */
#include "app/view/badge/GiftAnimation.h"

#include "app/view/badge/TwinkleAnimation.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

/// Where a pot waits beyond the screen's edge, and where it stops, counted from the screen's centre.
struct Flight {
    Anchor edge;
    Point stop;
};

constexpr std::array<Flight, 3> FLIGHTS{
    {{TOP_CENTER, {0, -80}}, {BOTTOM_LEFT, {-76, 55}}, {BOTTOM_RIGHT, {77, 55}}}};
constexpr double VEIL_OPACITY = 0.75;
constexpr double SMALL_SCALE = 0.1;

constexpr Seconds POT_INTERVAL = 0.5s;
constexpr Seconds FLY_IN_TIME = 1s;
constexpr Seconds FLY_OUT_TIME = 0.5s;
constexpr Seconds TWINKLE_FADE_TIME = 0.5s;
constexpr Seconds TWINKLE_TIME = 1s;
constexpr Seconds GIFT_TURN_TIME = 1s;
constexpr Seconds VEIL_FADE_TIME = 0.25s;
constexpr Seconds CLOSING_TIME = 0.5s;

}  // namespace

void GiftAnimation::build() {
    _veil = add<Quad>({.alpha = VEIL_OPACITY}, stageRect().size(), BLACK);
    flyHoneypotsIn();
    // The gift is added now but stays transparent until reveal, so that the twinkle added after it
    // lies on top.
    _gift =
        add<Image>({.at = stageCenter(), .anchor = CENTER, .scale = SMALL_SCALE, .alpha = 0}, "anim_gift");
    _twinkle = add<TwinkleAnimation>({.at = stageCenter(), .alpha = 0});

    // Timed by the sound's length rather than by its end, which never comes if something stops the sound.
    const Sound prelude = assets().sound("magic_star_vibrate");
    audio().play(*this, prelude);
    after(prelude.length, [this] { twinkle(); });
}

void GiftAnimation::flyHoneypotsIn() {
    const Texture picture = texture("anim_honeypot");
    // The screen is widened by a whole picture on each side. A pot centred on that border is fully
    // out of sight.
    const Rect beyondScreen = stageRect().inflated(picture.width(), picture.height());
    Seconds delay{};
    for (const auto& [edge, stop] : FLIGHTS) {
        const auto pot = add<Image>({.at = beyondScreen.at(edge), .anchor = CENTER}, picture);
        // The starting place is stored because reveal sends each pot back to it.
        _honeypots.push_back({pot, pot->position()});
        tween(*pot, FLY_IN_TIME).delay(delay).moveTo(stageCenter() + stop).ease(ease::quadIn);
        // The pots set off at 0, 0.5 and 1 second, so the last one stops after 2 seconds.
        delay += POT_INTERVAL;
    }
}

void GiftAnimation::twinkle() {
    audio().play(*this, "baboo_magic_2");
    tween(*_twinkle, TWINKLE_FADE_TIME).to(ALPHA, 1);
    // The wait of 1 second covers the fade-in of 0.5, so the twinkle is at full strength before
    // the pots leave.
    after(TWINKLE_TIME, [this] { reveal(); });
}

void GiftAnimation::reveal() {
    Seconds delay{};
    for (const auto& [pot, offScreen] : _honeypots) {
        tween(*pot, FLY_OUT_TIME).delay(delay).moveTo(offScreen).ease(ease::quadIn);
        // The interval equals the time of one flight, so a pot starts when the one before it has
        // gone. After the loop the delay is 1.5 seconds, the moment the last pot is out, and the
        // gift uses it as its own.
        delay += POT_INTERVAL;
    }
    tween(*_gift, GIFT_TURN_TIME)
        .delay(delay)
        .scaleTo(1)
        .to(ALPHA, 1)
        .to(ROTATION, 2 * PI)
        .ease(ease::quadIn)
        .onStart([this] { audio().play(*this, "magical_synth_arpeggio"); })
        .then([this] { flyGiftAway(); });
}

void GiftAnimation::flyGiftAway() {
    tween(*_twinkle, TWINKLE_FADE_TIME).to(ALPHA, 0);
    tween(*_gift, GIFT_TURN_TIME)
        .moveTo(_destPoint)
        .scaleTo(SMALL_SCALE)
        .to(ROTATION, -2 * PI)
        .ease(ease::quadIn)
        .then([this] { close(); });
}

void GiftAnimation::close() {
    tween(*_veil, VEIL_FADE_TIME).to(ALPHA, 0);
    // The callback runs as soon as the gift has arrived, while the veil is still fading. The
    // removal comes 0.5 seconds later, after the fade of 0.25 is over.
    _onLanded();
    after(CLOSING_TIME, [this] { removeFromParent(); });
}

}  // namespace velko
