/*
 * Checks what the resource manager answers about grades, rotating counters, weekly programmes and
 * texts, and how it refuses broken data. Most tests start the application with a Driver and ask
 * through the fixture's `resources()`; settings are changed in place, or carried over a restart to
 * show that they were stored. The last test needs no application: it builds a ResourceManager
 * directly on asset files that it has altered.
 */
#include "app/CoreFixture.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using ResourceManagerTest = CoreFixture;

TEST_F(ResourceManagerTest, GradesScores) {
    Driver driver(options());
    // The pairs sit on both sides of each threshold, and a threshold belongs to the higher grade:
    // 119 earns one star, 120 earns two.
    for (const auto& [score, stars] :
         {std::pair{19, 0}, {20, 1}, {119, 1}, {120, 2}, {169, 2}, {170, 3}, {250, 3}}) {
        EXPECT_EQ(resources().getStar(idle, score), stars) << score;
    }
    // The index falls as the score rises and is held between 1 and 10, so 99999 and -9999 stop at
    // the ends.
    for (const auto& [score, bpi] :
         {std::pair{99999, 1}, {820, 1}, {750, 2}, {520, 5}, {500, 5}, {250, 9}, {100, 10}, {-9999, 10}}) {
        EXPECT_EQ(resources().getBPI(differences, score), bpi) << score;
    }
    EXPECT_EQ(resources().getMeanStddev(unregistered).stddev, 37);

    // With a spread of 0 there is nothing to divide by: a score above the mean of 300 gets 1, the
    // mean itself 5, and one below it 10.
    resources().appSO()->bpiData = {{{"FindDifferences", {300, 0}}}};
    for (const auto& [score, bpi] : {std::pair{301, 1}, {300, 5}, {299, 10}}) {
        EXPECT_EQ(resources().getBPI(differences, score), bpi) << score;
    }
}

TEST_F(ResourceManagerTest, CountersComeRoundAndSurviveARestart) {
    Driver driver(options());
    // Asks 23 times, so the 24th badge is the first one due after the restart, and the one after
    // that begins again at "01".
    for (int badge = 1; badge < 24; ++badge) resources().getBadgeNumber(BadgeType::week);
    EXPECT_EQ(resources().getGameLevel(idle, 3, 3), 0);
    EXPECT_EQ(resources().getGameLevel(idle, 3, 3), 1);
    driver.restart();
    EXPECT_EQ(resources().getBadgeNumber(BadgeType::week), "24");
    EXPECT_EQ(resources().getBadgeNumber(BadgeType::week), "01");
    EXPECT_EQ(resources().getGameLevel(idle, 3, 3), 2);
    EXPECT_EQ(resources().getGameLevel(idle, 3, 3), 0);
}

TEST_F(ResourceManagerTest, WeeksRepeatAndUnknownGamesKeepTheirSlots) {
    Driver driver(options());
    // Weeks count from 1 and wrap: week 3 of two is the first entry, week 0 the last. Game 77 is
    // unknown and becomes 0, so that 3 stays second.
    resources().editUser([](User& user) { user.curriculum.list = {"1,2", "77, 3"}; });
    EXPECT_THAT(resources().getCurriculum(3), ElementsAre(1, 2));
    EXPECT_THAT(resources().getCurriculum(0), ElementsAre(0, 3));
    resources().editUser([](User& user) { user.curriculum.list = {}; });
    EXPECT_THAT(resources().getCurriculum(1), IsEmpty());
}

TEST_F(ResourceManagerTest, TextsFollowTheLanguageOrFallBackToEnglish) {
    for (const auto& [lang, nickname, ok, country, category] :
         {std::array{"ko-KR", "쉬기", "확인", "대한민국", "공간지각력"},
          std::array{"fr-FR", "Idler", "OK", "South Korea", "space perception"}}) {
        Driver driver(options({.lang = lang}));
        EXPECT_EQ(resources().getGameNickName(idle), nickname);
        EXPECT_EQ(resources().catalogue().alert.alertOK, ok);
        EXPECT_EQ(resources().countryName("KR"), country);
        EXPECT_EQ(resources().catalogue().categories.at("space"), category);
        EXPECT_THAT(resources().catalogue().allGames, ElementsAre(3, 1, 2));
    }
}

TEST_F(ResourceManagerTest, NamesAMalformedDataFile) {
    const std::string policy = assets.read("main/policy.xml");
    // Works on a copy. Text that is not found makes `replace` throw, so no case can run on an
    // unaltered policy.
    const auto edited = [&policy](std::string_view from, std::string_view to) {
        return std::string(policy).replace(policy.find(from), from.size(), to);
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"main/policy.xml", policy.substr(0, policy.size() / 2)},
        {"main/policy.xml", edited("fullscore=\"200\"", "fullscore=\"0\"")},
        {"main/policy.xml", edited("no=\"4\"", "no=\"1\"")},
        {"main/policy.xml", edited("<allgames>3", "<allgames>9")},
        {"main/policy.xml", edited("alertCancel", "alertcancel")},
        {"main/normal_table.txt", "0.0\t0.5"},
        {"main/country_code.csv", ""},
        {"main/country_code.csv", "안도라,Andorra,Andorre,AD,AND\nAndorra\n"},
    };
    for (const auto& [name, content] : cases) {
        // Put back after the check, or the next case could fail over this file instead of its own.
        const std::string sound = assets.read(name);
        assets.replace(name, content);
        EXPECT_THAT([&] { ResourceManager(assets.path(), storage.path(), "en-US"); },
                    ThrowsMessage<DataError>(HasSubstr(name)));
        assets.replace(name, sound);
    }
}

}  // namespace
}  // namespace velko
