/*
 * Compares names place by place between the target and the seats. A name stands on one seat at
 * most, because putting it somewhere empties its former seat.
 */
#include "Arrangement.h"

#include <algorithm>
#include <utility>

namespace velko::dazuvareroze {

bool Arrangement::isFull() const {
    return std::ranges::none_of(_seats, [](const std::string& seat) { return seat == EMPTY; });
}

int Arrangement::matches() const {
    int count = 0;
    for (int place = 0; place < PLACES; ++place) count += _seats.at(place) == _target.at(place);
    return count;
}

int Arrangement::placeOf(const std::string& name) const {
    const auto found = std::ranges::find(_seats, name);
    return found == _seats.end() ? -1 : static_cast<int>(found - _seats.begin());
}

std::string Arrangement::put(const std::string& name, int place) {
    std::string previous = std::exchange(_seats.at(place), name);
    // Put back on its own place, an object displaces nothing. Returning its own name would make
    // Game::drop take it for a displaced occupant.
    if (previous == name) return EMPTY;
    for (int other = 0; other < PLACES; ++other) {
        if (other != place && _seats.at(other) == name) _seats.at(other) = EMPTY;
    }
    return previous;
}

void Arrangement::remove(const std::string& name) {
    if (const int place = placeOf(name); place >= 0) _seats.at(place) = EMPTY;
}

}  // namespace velko::dazuvareroze
