/*
 * Draws a card face from one badge record: background and picture by the badge's type, then a
 * title line and two dates beneath. build asks title for the text, which depends on the record's
 * games field first and on its type second. Each text is fitted into its own box, less a margin at
 * both sides.
 */
#include "app/view/badge/Badge.h"

#include <charconv>
#include <map>
#include "app/Constants.h"

#include "app/ResourceManager.h"
#include "app/view/Labels.h"
#include "engine/display/Image.h"

namespace velko {
namespace {

constexpr Point BADGE_POSITION{125, 100};
constexpr Rect GAME_RECT{0, 200, 250, 32};
constexpr Rect CALENDAR_DATE_RECT{0, 232, 125, 32};
constexpr Rect GET_TIME_RECT{125, 232, 125, 32};
/// Keeps the texts off the card's frame.
constexpr double TEXT_MARGIN = 11;
constexpr TextStyle TITLE_STYLE{.font = Font::label, .size = 24, .color = Constants::HIGHLIGHT_COLOR};
constexpr TextStyle DATE_STYLE{.font = Font::label, .size = 21, .color = WHITE};
constexpr Filter PICTURE_GLOW = Filter::glow(WHITE, 8, 1, 3);
/// Between the two dates.
constexpr Rect DATE_DIVIDER{124.25, 241, 1.5, 16};
constexpr double DATE_DIVIDER_ALPHA = 0.35;

const std::map<BadgeType, std::string> PREFIX_BADGES{
    {BadgeType::game, "game"}, {BadgeType::day, "day"}, {BadgeType::week, "week"}, {BadgeType::gift, "gift"}};

// "20240315" becomes "2024-03-15". A text that is not a valid date is returned unchanged, which
// also keeps substr from being called on one that is too short.
std::string withHyphens(const std::string& date) {
    return getDateFromString(date) ? date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6)
                                   : date;
}

// The number must fill the whole text: "12" gives 12, while "12a", an empty text or a number too
// large for int gives nothing.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

}  // namespace

void Badge::build() {
    // The image names are built from the type, as in "card_day_bg". The lookup with at throws for
    // a type that has no prefix in the map.
    const std::string prefix = "card_" + PREFIX_BADGES.at(_record.type) + "_";
    add<Image>(prefix + "bg");
    _picture = add<Image>({.at = BADGE_POSITION, .anchor = CENTER}, prefix + _record.animal);
    // The picture is kept as a member because removeGlow takes this filter off again.
    _picture->setFilter(PICTURE_GLOW);

    const auto write = [this](const std::string& text, const Rect& box, const TextStyle& style) {
        addFittedLine(*this, text, box.inflated(-TEXT_MARGIN, 0), style);
    };
    write(title(), GAME_RECT, TITLE_STYLE);
    // The line is 1.5 wide and starts at 124.25, so its middle lies at 125, where the two date
    // boxes meet.
    add<Quad>({.at = DATE_DIVIDER.origin(), .alpha = DATE_DIVIDER_ALPHA, .touchable = false},
              DATE_DIVIDER.size());
    write(withHyphens(_record.calendarDate), CALENDAR_DATE_RECT, DATE_STYLE);
    // The moment of earning is converted to a local date first, so the day shown is that of the
    // device's local time.
    write(withHyphens(getDateString(localDate(_record.getTime))), GET_TIME_RECT, DATE_STYLE);
}

std::string Badge::title() const {
    const Catalogue& catalogue = _resources.catalogue();
    // A number in games decides the title whatever the type is. One that the catalogue does not
    // know leaves the line empty.
    if (const auto gameNo = wholeNumber(_record.games)) {
        return catalogue.find(*gameNo) ? _resources.getGameNickName(*gameNo) : "";
    }
    switch (_record.type) {
        case BadgeType::day: return catalogue.badge.dayTitle;
        case BadgeType::week: return catalogue.badge.weekTitle;
        case BadgeType::gift: return catalogue.badge.giftTitle;
        // A game badge whose games field is not a number has no title of its own and falls through
        // to the empty text.
        case BadgeType::game: break;
    }
    return "";
}

}  // namespace velko
