/*
 * Lays out comets as children of three ring nodes, so that turning a ring carries its comets round
 * without moving them one by one. `buildRings` fills the rings from a table by level and sets
 * their speeds, and the frame handler applies them. `scatter` stops the rings and gives each comet
 * a step outwards, after which the same handler moves the comets and drops them from `_comets`
 * once they are off the screen. The rings are made in `build`, which has to run before
 * `buildRings`.
 */
#include "Planet.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"

namespace velko::spacetraveler {
namespace {

constexpr std::array<double, Comet::NO_TYPES> COMET_RADIUS{18, 24, 32, 48};
constexpr double GROUP_GAP = 5;
constexpr int GROUP_SIZE = 3;
// A scattering comet covers a fifth of its first distance from the centre in each frame, so outer
// rings fly apart faster.
constexpr double SCATTER_SHARE = 5;

/// One ring of a pattern: the comet type, the ring's radius and the arrangement (1 to 3: two to four groups
/// of three; 4 to 6: two to four single comets).
struct RingLayout {
    int type;
    double radius;
    int arrangement;
};

/// Rings 1 to 3 of each pattern; an arrangement of 0 leaves the ring empty.
constexpr std::array<std::array<RingLayout, Planet::NO_RINGS>, Planet::NO_PATTERNS> PATTERNS{{
    {{{0, 128, 1}, {}, {}}},
    {{{0, 128, 2}, {}, {}}},
    {{{0, 192, 3}, {}, {}}},
    {{{1, 192, 3}, {}, {}}},
    {{{3, 192, 4}, {}, {}}},
    {{{3, 192, 5}, {}, {}}},
    {{{3, 192, 6}, {}, {}}},
    {{{0, 128, 1}, {1, 192, 1}, {}}},
    {{{0, 128, 2}, {1, 192, 2}, {}}},
    {{{1, 192, 3}, {2, 256, 4}, {}}},
    {{{0, 128, 4}, {0, 192, 4}, {1, 256, 4}}},
    {{{0, 128, 1}, {1, 192, 5}, {2, 256, 4}}},
    {{{0, 128, 1}, {1, 192, 5}, {2, 256, 5}}},
    {{{2, 128, 4}, {2, 192, 4}, {1, 256, 2}}},
    {{{2, 128, 5}, {1, 192, 6}, {0, 256, 2}}},
}};

}  // namespace

Comet::Comet(int cometIndex, double anglular)
    : Image(textures("comet_").at(cometIndex)), _cometIndex(cometIndex), _anglular(anglular) {
    setAnchor(CENTER);
}

void Comet::build() {
    if (_anglular != 0) eachFrame([this] { setRotation(rotation() + _anglular); });
}

// Whole division gives bands of 15 levels: 1 to 15 turn at 0.02, 16 to 30 at 0.03. Levels count
// from 1.
double revolutionSpeed(int level) {
    const int band = (level - 1) / Planet::NO_PATTERNS;
    return Planet::DEFAULT_REVOLUTION_SPEED + Planet::REVOLUTION_SPEED_INCREMENT * band;
}

void Planet::build() {
    _body = add<Image>({.anchor = CENTER}, textures("orbit_").front());
    for (Ptr<Node>& ring : _rings) ring = add<Node>();
    setTouchable(false);
    eachFrame([this] { onEnterFrame(); });
}

void Planet::buildRings() {
    _isScattering = false;
    for (const Ptr<Node>& ring : _rings) ring->removeChildren();
    _comets.clear();
    const double speed = revolutionSpeed(_level);
    // Level 12 takes entry 11, and level 16 starts again at entry 0.
    const auto& pattern = PATTERNS[(_level - 1) % NO_PATTERNS];
    for (int ring = 0; ring < NO_RINGS; ++ring) {
        const RingLayout& layout = pattern[ring];
        if (layout.arrangement == 0) continue;
        // The middle ring turns the other way.
        createCometsOnOrbit(ring, layout.type, layout.radius, layout.arrangement, ring == 1 ? -speed : speed);
    }
}

// `pattern` is the arrangement number of a `RingLayout`, not an index into `PATTERNS`.
void Planet::createCometsOnOrbit(int ring, int type, double radius, int pattern, double revAngular) {
    _turns[ring] = revAngular;
    const auto place = [&](double angle) {
        const auto comet =
            _rings[ring]->add<Comet>({.at = {radius * std::cos(angle), radius * std::sin(angle)}}, type);
        _comets.push_back(comet);
    };
    constexpr double TURN = 2 * std::numbers::pi;
    if (pattern <= 3) {
        const int groups = pattern + 1;
        const double chord = std::floor(2 * COMET_RADIUS[type] + GROUP_GAP);
        // The angle between two neighbours whose centres lie a chord apart. Type 0 at radius 128
        // has a chord of 41, hence 2 * asin(41 / 256), about 0.32 radians.
        const double step = 2 * std::asin(chord / (2 * radius));
        for (int group = 0; group < groups; ++group) {
            // `k - 1` runs from -1 to 1, which centres the group of three on its own angle.
            for (int k = 0; k < GROUP_SIZE; ++k) place((k - 1) * step + group * TURN / groups);
        }
    } else {
        // Arrangements 4, 5 and 6 give two, three and four comets; three stand at 0, 120 and 240
        // degrees.
        const int singles = pattern - 2;
        for (int g = 0; g < singles; ++g) place(g * TURN / singles);
    }
}

void Planet::scatter() {
    // The steps are in the space of the rings, so a ring that went on turning would bend the
    // straight paths.
    _turns.fill(0);
    for (const Ptr<Comet>& comet : _comets) {
        comet->step = {std::trunc(comet->x()) / SCATTER_SHARE, std::trunc(comet->y()) / SCATTER_SHARE};
    }
    _isScattering = true;
}

void Planet::onEnterFrame() {
    _body->setRotation(_body->rotation() - BODY_TURN);
    for (int ring = 0; ring < NO_RINGS; ++ring)
        _rings[ring]->setRotation(_rings[ring]->rotation() + _turns[ring]);
    if (!_isScattering) return;
    const double height = scaledHeight();
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (int i = std::ssize(_comets) - 1; i >= 0; --i) {
        Comet& comet = *_comets[i];
        comet.moveBy(comet.step);
        const Rect box = comet.stageBounds();
        const Point centre{box.x + std::floor(box.width / 2), box.y + std::floor(box.height / 2)};
        // The centre has to be more than a whole box past an edge, so no part of the comet is in
        // view when it vanishes.
        const bool gone = centre.x < -box.width || centre.x > stageRect().width + box.width ||
                          centre.y < -box.height || centre.y > height + box.height;
        if (!gone) continue;
        // Erasing drops the comet from the list but leaves it in its ring until the next
        // `buildRings`, so it has to be hidden too.
        comet.setVisible(false);
        _comets.erase(_comets.begin() + i);
    }
}

}  // namespace velko::spacetraveler
