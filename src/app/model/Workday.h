#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/model/Game.h"
#include "app/util/Dates.h"

namespace velko {

/// One training day of the programme.
struct Workday {
    Date calendarDate;
    std::vector<model::Game> games;

    /// Appends a slot for each game number.
    void init(std::span<const int> gameList);
    /// How many of its games have a star.
    int progress() const;
};

/// The day's game numbers joined by ",".
std::string getWorkdayGameList(const Workday& workday);

}  // namespace velko
