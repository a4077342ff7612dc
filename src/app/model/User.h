#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model/BadgeRecord.h"

namespace velko {

/// A training course, as the cloud describes it.
struct CurriculumRecord {
    std::string id;  ///< its first letter names the target group
    std::string nickname;
    std::string desc;
    /// One text for each week: game numbers joined by ",".
    std::vector<std::string> list;
    int order = 0;  ///< its place in the list from which it was chosen
};

/// The account's record. The password is kept apart from it.
struct User {
    std::string email;
    std::string nickname;
    std::string startDate;  ///< "YYYYMMDD", the first day of the programme; a real date, or empty
    int period = 1;         ///< the programme's current week
    CurriculumRecord curriculum;
    int dotori = 0;  ///< honey points
    /// As the cloud listed them at log-in.
    std::vector<BadgeRecord> badges;

    // The device alone knows these.

    /// By game name and then by "level" + number: the variant that was played last.
    std::map<std::string, std::map<std::string, int>> gameLevels;
    /// The cloud has yet to accept `dotori`.
    bool dotoriPending = false;
};

}  // namespace velko
