#pragma once

#include <string>

#include "engine/Time.h"

namespace velko {

/// The result of one finished play. The database keeps all but `fullscore` and `index`.
struct PlayRecord {
    std::string email;
    std::string calendarDate;  ///< "YYYYMMDD", the training day that the play counts for
    WallTime playTime;         ///< when it ended
    int gameNo = 0;
    int score = 0;
    bool synchronized = false;  ///< the cloud has accepted it
    int fullscore = 0;
    int index = -1;  ///< the game's slot in its workday; -1 in free play
};

}  // namespace velko
