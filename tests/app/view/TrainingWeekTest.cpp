#include <gmock/gmock.h>

#include <cstdlib>

#include "app/HomeFixture.h"
#include "app/ResourceManager.h"
#include "app/view/badge/Badge.h"
#include "app/view/badge/GiftAnimation.h"
#include "app/view/menu/Ending.h"
#include "backend/Database.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A play's score, and the honey that it brings when it is its game's first of the day.
struct Outcome {
    int score;
    int honey;
};
constexpr Outcome STRONG{90, 27};
constexpr Outcome WEAK{20, 6};

int honey() {
    return ResourceManager::getInstance().user().dotori;
}

class TrainingWeekTest : public HomeFixture {
protected:
    /// The second and third game go badly.
    void playDay() {
        const int honeyBefore = honey();
        int slot = 0;
        for (const Outcome outcome : {STRONG, WEAK, WEAK, STRONG}) play(slot++, outcome.score);
        EXPECT_EQ(honey() - honeyBefore, 2 * (STRONG.honey + WEAK.honey));
    }

    /// The one value that a query of the back end's database gives.
    backend::Json inCloud(const char* query) const {
        return backend::Database(_driver->storage() / "backend.db").run(query).at(0).front();
    }

    /// How many rows the application has sent to a function since the requests were last cleared.
    std::size_t rowsSentTo(const std::string& function) {
        std::size_t rows = 0;
        for (const Http::Request& request : _driver->network().requests) {
            if (request.url.ends_with(function))
                rows += Json::parse(request.body)["recordset"].items().size();
        }
        return rows;
    }
};

TEST_F(TrainingWeekTest, AWholeWeekWithRestartsAndADayOffLine) {
    start();
    const std::vector<int> first = gamesOf(0);
    const std::vector<int> second = gamesOf(1);

    // Monday: a day badge; two more plays of one game bring its badge, but no more honey.
    playDay();
    play(0, STRONG.score);
    play(0, STRONG.score);
    EXPECT_EQ(badgeTypes(), "ba");
    EXPECT_EQ(honey(), 66);

    // Tuesday is spent off line.
    _driver->network().online = false;
    restartAt("2026-03-03T16:00");
    EXPECT_EQ(programme().currentDay(), 1);
    playDay();
    EXPECT_EQ(inCloud("SELECT count(*) FROM Plays"), 6);
    EXPECT_EQ(inCloud("SELECT dotori FROM Accounts"), 66);

    // Wednesday: the log-in does not take Tuesday's honey away, and all that was held back goes up once.
    _driver->network().online = true;
    _driver->network().requests.clear();
    restartAt("2026-03-04T16:00");
    EXPECT_EQ(honey(), 132);
    EXPECT_EQ(inCloud("SELECT dotori FROM Accounts"), 132);
    playDay();
    EXPECT_EQ(rowsSentTo("appUpdateGameData"), 8);
    EXPECT_EQ(rowsSentTo("appPutBadges"), 2);

    // Thursday is missed and made up for on Friday, which then opens with the four weak games.
    restartAt("2026-03-06T16:00");
    selectDay(4);
    EXPECT_FALSE(programme().isOpen(4));
    playDay();
    EXPECT_THAT(gamesOf(4), UnorderedElementsAre(first[1], first[2], second[1], second[2]));
    selectDay(4);
    play(0, STRONG.score);
    play(1, STRONG.score);

    // The last play completes the day, the week and the third honeypot.
    restartAt("2026-03-07T09:00");
    play(2, STRONG.score);
    ResourceManager::getInstance().editUser([](User& user) { user.dotori = 3590; });
    launch(3);
    finishWith(STRONG.score);
    _driver->tap("Home");
    _driver->waitForText("Week Challenge Success");
    EXPECT_EQ(_driver->findAll<Badge>().size(), 2);
    _driver->waitUntil([this] { return _driver->find<GiftAnimation>() != nullptr; });
    _driver->sounds();
    waitForHome();
    EXPECT_THAT(_driver->sounds(),
                ElementsAre("baboo_magic_2", "magical_synth_arpeggio", testing::StartsWith("bgm_")));

    EXPECT_EQ(badgeTypes(), "babbbbcz");
    EXPECT_EQ(
        inCloud("SELECT group_concat(Type || Animal, ' ') FROM (SELECT * FROM Badges ORDER BY GetTime)"),
        "b01 a01 b02 b03 b04 b05 c01 z01");
    EXPECT_EQ(inCloud("SELECT count(*) FROM Plays"), 22);
    EXPECT_EQ(inCloud("SELECT count(*) FROM Plays WHERE CalendarDate = '20260305'"), 4);
    EXPECT_EQ(inCloud("SELECT dotori FROM Accounts"), 17);

    restartAt("2026-03-09T16:00");
    EXPECT_EQ(programme().period(), 2);
    EXPECT_NE(gamesOf(0), first);
    EXPECT_EQ(programme().workday(0).progress(), 0);
}

TEST_F(TrainingWeekTest, OnlyASingleFirstPlayLeftWithHomeHasAFinale) {
    start();
    launch(0);
    finishWith(STRONG.score);
    for (int replay = 0; replay < 2; ++replay) {
        _driver->tap("Replay");
        finishWith(STRONG.score);
    }
    _driver->tap("Home");
    EXPECT_FALSE(_driver->find<Ending>());
    EXPECT_TRUE(_driver->sees("Nickname " + std::to_string(gamesOf(0)[0])));
    waitForHome();

    // The back key skips the finale and the badge's show; the badge itself stays, and goes up with the next.
    play(1, WEAK.score);
    play(2, WEAK.score);
    launch(3);
    finishWith(STRONG.score);
    _driver->back();
    EXPECT_FALSE(_driver->find<Badge>());
    EXPECT_EQ(badgeTypes(), "ab");
    EXPECT_EQ(inCloud("SELECT count(*) FROM Badges"), 1);

    launch(3);
    finishWith(STRONG.score);
    _driver->tap("Home");
    EXPECT_FALSE(_driver->find<Badge>());
    EXPECT_EQ(inCloud("SELECT count(*) FROM Badges"), 2);
    EXPECT_EQ(honey(), 2 * WEAK.honey);
}

/// In Central European time.
class ChangeOfClocksTest : public TrainingWeekTest {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) _formerZone = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        _driver.reset();
        _formerZone ? setenv("TZ", _formerZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::vector<std::string> dates() const {
        std::vector<std::string> texts;
        for (int day = 0; day < 5; ++day)
            texts.push_back(getDateString(programme().workday(day).calendarDate));
        return texts;
    }

    std::optional<std::string> _formerZone;
};

TEST_F(ChangeOfClocksTest, TheLongDayInAutumnNeitherRepeatsADateNorEndsTheWeekEarly) {
    start({.now = parseLocalTime("2026-10-22T10:00")});
    restartAt("2026-10-26T00:10");
    EXPECT_THAT(dates(), ElementsAre("20261022", "20261023", "20261026", "20261027", "20261028"));
    play(0, STRONG.score);

    restartAt("2026-10-28T23:30");
    EXPECT_EQ(programme().period(), 1);
    EXPECT_EQ(programme().workday(2).progress(), 1);
    restartAt("2026-10-29T00:10");
    EXPECT_THAT(dates(), ElementsAre("20261029", "20261030", "20261102", "20261103", "20261104"));
}

TEST_F(ChangeOfClocksTest, TheShortDayInSpringDoesNotHoldTheNextWeekBack) {
    start({.now = parseLocalTime("2026-03-26T10:00")});
    restartAt("2026-04-02T00:10");
    EXPECT_EQ(programme().period(), 2);
    EXPECT_EQ(dates().front(), "20260402");
}

}  // namespace
}  // namespace velko
