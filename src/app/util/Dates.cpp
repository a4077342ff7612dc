/*
 * Converts between clock times, calendar days and their stored eight-digit form, and picks out
 * working days.
 */
#include "app/util/Dates.h"

#include <ctime>

#include "app/Constants.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"

namespace velko {

using namespace std::chrono;

Date localDate(WallTime time) {
    // Rounds down rather than towards zero, so a time before 1970 keeps its own second.
    const std::time_t epochSeconds = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    localtime_r(&epochSeconds, &local);
    // `tm` counts years from 1900 and months from 0.
    return Date(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
}

Date today() {
    return localDate(wallTime());
}

bool isWorkday(Date date) {
    return weekday(date) != Saturday && weekday(date) != Sunday;
}

std::string getDateString(Date date) {
    const year_month_day parts(date);
    return zeroPadded(int(parts.year()), 4) + zeroPadded(unsigned(parts.month()), 2) +
           zeroPadded(unsigned(parts.day()), 2);
}

std::optional<Date> getDateFromString(std::string_view text) {
    if (text.size() != 8 || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    // The check above leaves only digits, so `parseInt` finds a number in each part and can be
    // dereferenced.
    const auto number = [text](int from, int digits) { return *parseInt(text.substr(from, digits)); };
    const year_month_day parts = year(number(0, 4)) / number(4, 2) / number(6, 2);
    // Eight digits may still name no day, such as "20230230".
    if (!parts.ok()) return std::nullopt;
    return Date(parts);
}

std::vector<Date> getWorkdays(Date startDate) {
    std::vector<Date> workdays;
    // The start counts if it is a workday itself: from a Thursday come Thursday, Friday, Monday,
    // Tuesday and Wednesday.
    for (Date date = startDate; workdays.size() < Constants::WORKDAYS_PER_PERIOD; date += days(1)) {
        if (isWorkday(date)) workdays.push_back(date);
    }
    return workdays;
}

}  // namespace velko
