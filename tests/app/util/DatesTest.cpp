/*
 * Checks which texts name a day, and that workdays and local dates come out right in a zone whose
 * clocks change.
 */
#include "app/util/Dates.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace velko {
namespace {

std::vector<std::string> workdaysFrom(const char* start) {
    std::vector<std::string> dates;
    for (const Date date : getWorkdays(getDateFromString(start).value()))
        dates.push_back(getDateString(date));
    return dates;
}

TEST(Dates, WorkdaysSkipTheWeekendAndNothingElseWhenTheClocksChange) {
    // Central Europe, whose clocks go back on 25 October 2026.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // 23 October is a Friday, so the next four workdays start on Monday the 26th, across the
    // 25-hour Sunday.
    EXPECT_THAT(workdaysFrom("20261023"),
                testing::ElementsAre("20261023", "20261026", "20261027", "20261028", "20261029"));
    EXPECT_EQ(workdaysFrom("20260103").front(), "20260105");

    // sys_days counts in UTC, and 23:30 there is 00:30 on the 9th in this zone.
    const WallTime lateInGreenwich = std::chrono::sys_days(2026y / 1 / 8) + 23h + 30min;
    EXPECT_EQ(getDateString(localDate(lateInGreenwich)), "20260109");
    unsetenv("TZ");
    tzset();
}

TEST(Dates, OnlyEightDigitsThatNameADayAreADate) {
    EXPECT_TRUE(getDateFromString("20240229"));
    // The dashed and the signed text also have eight characters, so a check of length alone would
    // let them in.
    for (const char* text : {"20260229", "20261301", "2026030", "2026-3-2", "+0260302", ""}) {
        EXPECT_FALSE(getDateFromString(text)) << text;
    }
}

}  // namespace
}  // namespace velko
