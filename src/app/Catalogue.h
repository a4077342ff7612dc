#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/GameData.h"
#include "app/view/theme/ThemeProps.h"
#include "engine/Geometry.h"

namespace velko {

/// The contents of main/policy.xml, with every text in one language.
struct Catalogue {
    struct Entry {
        int no = 0;
        std::string className;  ///< the class alone: "ArrowSwipe"
        std::string category;   ///< "attention"
        int fullscore = 0;
        std::string name;      ///< on the game's cards
        std::string nickname;  ///< on badges
        /// Its launch variables, but for the date and the slot.
        GameData gameData;
    };

    /// An animal's place in the zoo.
    struct Place {
        enum class Level { top, center, bottom };

        std::string name;  ///< also the prefix of its frames
        Point position;
        Point marker;  ///< where its play count stands
        bool redMarks = false;
        bool horizontalMarks = false;
        bool cardOnLeft = false;
        Level cardLevel = Level::center;
    };

    struct Landmark {
        std::string id;       ///< in lower case
        std::string country;  ///< two-letter code, in lower case
        std::string name;
    };

    struct TitleTexts {
        std::string bestscore, next, play, progress;
        std::string noProgress;  ///< in the progress chart while it has no play
    };
    /// They stand around the score and the top percentage.
    struct GraphTexts {
        std::string text1, text2, text3;
    };
    struct AlertTexts {
        std::string alertOK, alertCancel;
    };
    struct BadgeTexts {
        std::array<std::string, 2> titles;  ///< of the album's badge page and gift page
        std::string dayTitle, weekTitle, giftTitle;
        std::array<std::string, 2> emptyTexts;  ///< shown on each page while it has no card
    };

    /// Throws a `DataError` that names the file and what is wrong with it.
    static Catalogue load(const std::filesystem::path& file, std::string_view language);

    /// Null for a number that has no entry.
    const Entry* find(int gameNo) const;

    std::map<int, Entry> games;
    /// Game numbers in display order; each has an entry.
    std::vector<int> allGames;
    /// Display names by category word; every game's category is there.
    std::map<std::string, std::string> categories;
    std::vector<Place> zoo;
    std::vector<Landmark> landmarks;
    ThemeProps theme;

    TitleTexts title;
    GraphTexts graph;
    AlertTexts alert;
    BadgeTexts badge;
};

}  // namespace velko
