/*
 * Checks the parents' reports against one set of stored plays, whose rates can be worked out by
 * hand. The fixture stores the plays on construction; each test sets the date if it needs another,
 * opens a report and reads its texts. A day counts at most four games, a repeated game counts
 * once, and plays before the start or on a weekend day do not count.
 */
#include "app/view/analyzer/Analyzer.h"
#include "app/view/cognara/CognaraAlert.h"
#include "app/view/setting/IconButton.h"
#include "app/view/setting/ParentFixture.h"
#include "engine/ui/Picker.h"

namespace velko {
namespace {

using testing::IsSupersetOf;

/// On Sunday 15 March, for a programme that began on Monday 2 March.
class Reports : public ParentFixture {
protected:
    Reports() {
        driver.setNow(parseLocalTime("2026-03-15T10:00"));
        // Before the programme's start, so no report may count it.
        storePlay("20260227", 1);
        storePlay("20260303", 1, "2026-03-03");
        // Six games on a day of four: the chart shows 4.
        for (int game = 1; game <= 6; ++game) storePlay("20260309", game, "2026-03-09");
        for (const int game : {1, 1, 1}) storePlay("20260313", game, "2026-03-13");
        // Belongs to Friday the 13th but was played on Saturday. With the three plays of game 1,
        // which count once, it makes 2 for that day.
        storePlay("20260313", 2, "2026-03-14");
        storePlay("20260314", 3, "2026-03-14");
    }

    void swipe(Direction direction) {
        driver.swipe(stageCenter(), direction);
        driver.wait(1s);
    }
};

// Days with plays form the base: the last week gives 4 + 2 of 8, or 75 %, and twelve weeks add 1
// of 4, which makes 7 of 12, or 58 %.
TEST_F(Reports, TheAnalyzerCountsTheWorkdaysSinceTheStart) {
    driver.open("Analyzer");
    EXPECT_TRUE(driver.sees("Complete Rate\n75 %"));
    press("12 Week");
    swipe(Direction::up);
    EXPECT_TRUE(driver.sees("Complete Rate\n58 %"));

    swipe(Direction::right);
    EXPECT_THAT(driver.texts(),
                IsSupersetOf({"Daily Complete Rate", "03-03", "03-09", "03-13", "1", "4", "2"}));
    press("1 Week");
    EXPECT_FALSE(driver.sees("03-03"));
    swipe(Direction::left);
    EXPECT_TRUE(driver.sees("Complete Rate\n75 %"));

    driver.tap(*driver.find<IconButton>());
    EXPECT_TRUE(driver.sees("Log Out"));
}

// Without Saturday's play the week has 4 + 1 of 8, which is 62.5 and rounds up to 63.
TEST_F(Reports, ThisWeekLeavesLatePlaysOut) {
    driver.open("StatThisWeek");
    EXPECT_TRUE(driver.sees("Complete Rate\n63 %"));
}

// No workday has passed yet, so the rate has nothing to divide by and must still read 0.
TEST_F(Reports, AnEmptyPeriodIsNought) {
    driver.setNow(parseLocalTime("2026-02-27T10:00"));
    driver.open("Analyzer");
    EXPECT_TRUE(driver.sees("Complete Rate\n0 %"));
    swipe(Direction::left);
    EXPECT_TRUE(driver.sees("Daily Complete Rate"));
}

TEST_F(Reports, CognaraSearchesTheChosenWeeksAndKeepsThemAcrossTabs) {
    driver.setNow(parseLocalTime("2026-03-22T10:00"));
    resources().editUser([](User& user) { user.period = 3; });
    driver.open("Cognara");
    // The summary lies below the screen's edge.
    const auto search = [this] {
        press("검색");
        swipe(Direction::up);
        const auto texts = driver.texts();
        // Swiping back brings the search button into reach for the next press.
        swipe(Direction::down);
        return texts;
    };
    // Seven games out of the 40 in weeks 1 and 2 make 18%; starting from week 2 leaves 6 of 20,
    // the 30% below.
    EXPECT_THAT(search(), IsSupersetOf({"50%", "13%", "25%", "18%"}));

    const auto choose = [this](int picker, const std::string& week) {
        driver.tap(*driver.findAll<Picker>().at(picker));
        press(week);
    };
    choose(0, "2주차");
    press("뇌영역별 BPI");
    EXPECT_FALSE(driver.sees("검색"));
    press("훈련 충실도");
    EXPECT_THAT(search(), IsSupersetOf({"100%", "50%", "30%"}));

    // The first picker still holds week 2, so the period would end before it starts.
    choose(1, "1주차");
    press("검색");
    EXPECT_TRUE(driver.sees("기간 설정 오류"));
    press("확인");
    EXPECT_FALSE(driver.find<CognaraAlert>());
}

}  // namespace
}  // namespace velko
