#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time.h"

namespace velko {

/// A day of the local calendar. Adding `std::chrono::days` steps by calendar days, whatever the clocks do.
using Date = std::chrono::local_days;

Date localDate(WallTime time);
/// By the engine's wall clock.
Date today();
/// Monday to Friday.
bool isWorkday(Date date);

/// As "YYYYMMDD", the form in which dates are stored and sent.
std::string getDateString(Date date);
/// Empty unless the text is eight digits that name a day.
std::optional<Date> getDateFromString(std::string_view text);
/// The first five workdays from `startDate` on.
std::vector<Date> getWorkdays(Date startDate);

}  // namespace velko
