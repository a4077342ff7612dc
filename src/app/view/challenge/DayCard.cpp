/*
 * Draws the card once, with its date and four hidden stars, and afterwards only switches the
 * stars. Each star belongs to the game with the same index in the day, so build() has to run
 * before update().
 */
#include "app/view/challenge/DayCard.h"

#include "app/Constants.h"
#include "app/ResourceManager.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr std::array<Point, 4> STAR_PLACES{{{33, 23}, {83, 23}, {33, 71}, {83, 71}}};
constexpr Point MONTH_PLACE{148, 16};
constexpr TextStyle MONTH_STYLE{.font = Font::label, .size = 24, .color = WHITE};
constexpr TextStyle DAY_STYLE{.font = Font::label, .size = 36, .color = Constants::HIGHLIGHT_COLOR};
constexpr double LINE_OVERLAP = 8;

}  // namespace

void DayCard::build() {
    add<Image>("calendar_bg");
    for (const Point place : STAR_PLACES) {
        // The vector grows with each pass, so its size numbers the pictures: calendar_star_1 for
        // the first place, calendar_star_4 for the last.
        const std::string picture = "calendar_star_" + std::to_string(_stars.size() + 1);
        _stars.push_back(add<Image>({.at = place, .anchor = CENTER, .visible = false}, picture));
    }
    addDate();
}

void DayCard::addDate() {
    const std::chrono::year_month_day date{_cardDate};
    const Json months = _resources.textSet("scenemanager")["calendar"];
    // Counted from January as 0, so March reads entry 2 of the month names.
    const int monthIndex = static_cast<int>((date.month() - std::chrono::January).count());
    const auto month =
        add<Text>({.at = MONTH_PLACE, .anchor = TOP_CENTER}, months[monthIndex].text(), MONTH_STYLE);
    // Hung from the measured bottom of the month's text, less the overlap: a bottom at 46 puts the
    // day at y = 38.
    add<Text>({.at = {MONTH_PLACE.x, month->bounds().bottom() - LINE_OVERLAP}, .anchor = TOP_CENTER},
              std::to_string(static_cast<unsigned>(date.day())), DAY_STYLE);
}

void DayCard::update(const Workday& workday) {
    for (std::size_t slot = 0; slot < workday.games.size(); ++slot) {
        // A game with no stars hides its picture again. There are four pictures, so at() would
        // throw on a fifth game.
        _stars.at(slot)->setVisible(workday.games[slot].star() > 0);
    }
}

}  // namespace velko
