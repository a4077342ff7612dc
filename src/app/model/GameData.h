#pragma once

#include <string>

namespace velko {

/// The launch variables of one activity.
struct GameData {
    std::string data;       ///< asset name of the game's data file
    std::string asset;      ///< asset name of its atlas
    bool storage = false;   ///< its asset folder lies in the storage folder, not in the application's
    std::string assetPath;  ///< "attention/arrowswipe"
    int gameNo = 0;
    std::string cognition;     ///< one letter for each domain that it trains
    std::string className;     ///< "activity.attention.arrowswipe.ArrowSwipe"
    std::string calendarDate;  ///< "YYYYMMDD": the workday in programme play, the day of launch in free play
    int index = -1;            ///< its slot in that workday; -1 in free play
};

}  // namespace velko
