/*
 * Builds a starfish in a bubble that narrows and widens without end, its pictures dealt in turn
 * from a shared counter.
 */
#include "StarFish.h"

#include "app/view/base/GameFolder.h"
#include "engine/motion/Timeline.h"

namespace velko::rizidizador {
namespace {

constexpr double NARROWEST = 0.75;
constexpr Seconds SHORTEST_BEAT = 1s;
constexpr double RANDOM_BEAT = 0.5;

/// Which picture the next starfish takes.
struct NextStarfish {
    std::size_t index = 0;
};

Texture dealStarfish() {
    const std::vector<Texture> pictures = textures("starfish_");
    std::size_t& next = sharedByActivity<NextStarfish>().index;
    // Wraps before use: three pictures go 0, 1, 2, 0.
    if (next >= pictures.size()) next = 0;
    return pictures.at(next++);
}

Seconds beat() {
    return SHORTEST_BEAT + Seconds(rng().uniform() * RANDOM_BEAT);
}

}  // namespace

void StarFish::build() {
    add<Image>({.anchor = CENTER}, "bubble");
    _starfish = add<Image>({.anchor = CENTER}, dealStarfish());
    Timeline& pulse = timeline();
    // Each half draws its own beat, so neighbouring starfish drift out of step.
    pulse.add(*_starfish, beat()).to(SCALE_X, NARROWEST);
    pulse.add(*_starfish, beat()).to(SCALE_X, 1);
    _pulse = pulse.repeat();
}

}  // namespace velko::rizidizador
