/*
 * Advances the swimmers frame by frame and ranks them by distance. Taps gather between updates and
 * become speed once a window, while outcome() changes nothing and can be asked after any frame.
 */
#include "Race.h"

#include <algorithm>

#include "engine/Random.h"

namespace velko::fishrace {
namespace {

/// An opponent's speed never stays below this share of the hero's.
constexpr double CHASING_RATIO = 0.8;
constexpr double SPEED_ACCELERATION = 3.5;  // for each tap
constexpr int LEVEL_DEFAULT_SPEED = 4;
constexpr int LEVEL_VARIATION_SPEED = 5;
constexpr int LEAD_PER_POINT = 10;

constexpr Lane otherOpponent(Lane lane) {
    return lane == UPPER ? LOWER : UPPER;
}

}  // namespace

int Race::startingSpeed(int level) {
    return MIN_SPEED + LEVEL_DEFAULT_SPEED + level + rng().below(LEVEL_VARIATION_SPEED);
}

void Race::update() {
    Swimmer& hero = _field[HERO];
    if (--_counter == 0) {
        // Six taps in a window give 8 + 21 = 29, an advance of 21 a frame. The exchange empties
        // the count for the next window.
        hero.speed = MIN_SPEED + static_cast<int>(SPEED_ACCELERATION * std::exchange(_clicks, 0));
        _counter = SPEED_COUNTER;
    }
    for (const Lane lane : OPPONENTS) {
        // A raised speed stays, even when the hero slows down again.
        _field[lane].speed = std::max(_field[lane].speed, static_cast<int>(CHASING_RATIO * hero.speed));
    }
    for (Swimmer& swimmer : _field) swimmer.distance += swimmer.advance();
}

std::optional<Outcome> Race::outcome() const {
    const Swimmer& hero = _field[HERO];
    std::optional<Lane> winner;
    for (const Lane lane : OPPONENTS) {
        // The second opponent must beat the first if that one already leads, so a tie goes to
        // UPPER.
        const int toBeat = _field[winner.value_or(HERO)].distance;
        if (_field[lane].finished() && _field[lane].distance > toBeat) winner = lane;
    }
    if (winner) return lostTo(*winner);
    const bool leadsAny = hero.distance > std::min(_field[UPPER].distance, _field[LOWER].distance);
    if (hero.finished() && leadsAny) return won();
    return std::nullopt;
}

Outcome Race::lostTo(Lane winner) const {
    const Lane other = otherOpponent(winner);
    if (_field[other].distance > _field[HERO].distance) return {{winner, other, HERO}};
    return {{winner, HERO, other}};
}

Outcome Race::won() const {
    const Lane second = _field[UPPER].distance > _field[LOWER].distance ? UPPER : LOWER;
    // The second can be ahead of the hero if it is longer and its tail has not passed the line.
    // The bonus is then 0; a lead of 257 gives 25.
    const int lead = std::max(0, _field[HERO].distance - _field[second].distance);
    return {{HERO, second, otherOpponent(second)}, lead / LEAD_PER_POINT};
}

}  // namespace velko::fishrace
