#include "app/CoreFixture.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SQLControllerTest : public CoreFixture {
protected:
    static std::vector<int> scoresOf(const std::vector<PlayRecord>& plays) {
        std::vector<int> scores;
        for (const PlayRecord& play : plays) scores.push_back(play.score);
        return scores;
    }
    void store(const std::string& date, int gameNo, int score) {
        records().Put_GameData(
            {.calendarDate = date, .playTime = wallTime(), .gameNo = gameNo, .score = score});
        driver.step();
    }

    Driver driver{options()};
};

TEST_F(SQLControllerTest, ReadsTheSignedInUsersPlaysInOrder) {
    for (const int score : {30, 80, 10, 55}) store("20260302", idle, score);
    store("20260302", differences, 99);
    store("20260303", idle, 20);
    EXPECT_THAT(scoresOf(records().Get_HighScores(idle)), ElementsAre(80, 55, 30));
    EXPECT_THAT(scoresOf(records().Get_Recent_GameScores(idle, 2)), ElementsAre(20, 55));
    EXPECT_THAT(scoresOf(records().Get_Daily_Recordset("20260302")), ElementsAre(30, 80, 10, 55, 99));
    EXPECT_THAT(scoresOf(records().Get_Daily_RecordsetOfGame("20260302", differences)), ElementsAre(99));

    resources().storeUser({.email = "' OR ''='"});
    EXPECT_THAT(records().Get_HighScores(idle), IsEmpty());
    store("20260302", idle, 7);
    records().Delete_Records(Driver::EMAIL);
    EXPECT_THAT(scoresOf(records().Get_HighScores(idle)), ElementsAre(7));
}

TEST_F(SQLControllerTest, KeepsTheFifthDaysGames) {
    const CurriculumRow chosen{.period = 2, .workday = "20260313", .gameNo = idle, .position = 3};
    records().Put_Curriculum({.period = 1, .workday = "20260306", .gameNo = idle});
    records().Put_Curriculum(chosen);
    records().Update_Curriculum("20260313", idle, 2, {30, 80, 55});
    records().Put_Curriculum(chosen);

    const auto rows = records().Get_LastWorkday();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0], testing::FieldsAre(2, "20260313", idle, 3, ElementsAre(30, 80, 55), 80, 2));
    EXPECT_THAT(rows[1].scores, IsEmpty());
}

}  // namespace
}  // namespace velko
