/*
 * Converts badge types to and from their one-letter strings and gives the number of pictures for
 * each.
 */
#include "app/model/BadgeRecord.h"

namespace velko {

std::string letterOf(BadgeType type) {
    return {static_cast<char>(type)};
}

std::optional<BadgeType> badgeTypeOf(std::string_view letter) {
    for (const auto type : {BadgeType::game, BadgeType::day, BadgeType::week, BadgeType::gift}) {
        // The whole string has to match, so an empty one or "ab" gives no type.
        if (letter == letterOf(type)) return type;
    }
    return std::nullopt;
}

int pictureCount(BadgeType type) {
    switch (type) {
        case BadgeType::game: return 70;
        case BadgeType::day: return 60;
        case BadgeType::week: return 24;
        case BadgeType::gift: break;
    }
    return 18;
}

}  // namespace velko
