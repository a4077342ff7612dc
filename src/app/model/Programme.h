#pragma once

#include <array>
#include <vector>

#include "app/Constants.h"
#include "app/model/BadgeRecord.h"
#include "app/model/Performance.h"
#include "app/model/PlayRecord.h"
#include "app/model/Workday.h"

namespace velko {

class ResourceManager;
class SQLController;

/// The signed-in user's training week: five workdays of four games, and the badges that playing them earns.
/// The week and its open days are settled when it is made. Days count from 0; an empty slot has game 0.
///
/// The first and third day share four games, the second and fourth the other four. The last day opens when
/// all those have a star, and repeats the four that went worst.
class Programme {
public:
    /// Reads the week's stored plays from `records`, and writes the period into the user's record in
    /// `resources`. Both outlive the programme.
    Programme(ResourceManager& resources, SQLController& records);

    /// The week of the curriculum, from 1; it starts over after the last.
    int period() const { return _period; }
    const Workday& workday(int day) const { return _workdays.at(day); }
    bool isOpen(int day) const { return _open.at(day); }
    /// The latest open day; the first while the week has not begun.
    int currentDay() const;

    /// Counts a stored play of a day's game, unless it has no star. Returns the badges it earns, stored too.
    std::vector<BadgeRecord> enterPlay(int day, const PlayRecord& play);

private:
    void layOutWeek();
    std::vector<PlayRecord> storedPlays(const Workday& workday) const;
    void readPlays(Workday& workday) const;
    bool firstDaysComplete() const;
    void prepareLastDay();
    std::vector<Performance> weakestFirst() const;
    std::vector<int> chooseLastDay() const;
    std::vector<int> storedLastDay() const;

    ResourceManager& _resources;
    SQLController& _records;
    int _period = 1;
    std::vector<int> _gameList;
    std::array<Workday, Constants::WORKDAYS_PER_PERIOD> _workdays;
    std::array<bool, Constants::WORKDAYS_PER_PERIOD> _open{};
    bool _lastDayPrepared = false;
};

/// Stores a new badge in `records`, with the next picture of its type from `resources`.
BadgeRecord awardBadge(ResourceManager& resources, SQLController& records, BadgeType type, Date workday,
                       std::string games);

}  // namespace velko
