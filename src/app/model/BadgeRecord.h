#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

namespace velko {

/// The values are the letters that are stored and sent.
enum class BadgeType : char {
    game = 'a',  ///< three plays of one game in a day
    day = 'b',   ///< a star in all four games of a day
    week = 'c',  ///< the fifth workday completed
    gift = 'z',  ///< three full honeypots
};

std::string letterOf(BadgeType type);
std::optional<BadgeType> badgeTypeOf(std::string_view letter);
/// How many pictures the type has; they are numbered from "01".
int pictureCount(BadgeType type);

struct BadgeRecord {
    std::string calendarDate;  ///< "YYYYMMDD", the workday on which it was earned
    BadgeType type = BadgeType::game;
    std::string games;   ///< the game's number, the day's numbers joined by ",", or "z" for a gift
    std::string animal;  ///< the two-digit picture number
    WallTime getTime;    ///< tells the badges of one user apart
    int used = 0;
    bool synchronized = false;
};

}  // namespace velko
