/*
 * Runs the application against a simulated network and checks what device and cloud each hold
 * afterwards: unsent plays and badges, the user, the saved session and password, and the reference
 * figures. Rows are stored directly or by finishing a play, uploads go through CloudSync, and
 * replies arrive when the driver steps or waits. Going offline, holding replies or answering with
 * a fixed body decides what a request meets. Storage outlives a restart, which logs in again from
 * what was saved.
 */
#include "app/CoreFixture.h"
#include "app/cloud/Cloud.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class CloudSyncTest : public CoreFixture {
protected:
    // Stores the play without starting an upload, so a test decides when the row is sent.
    void storePlay(int score) {
        records().Put_GameData(
            {.calendarDate = "20260302", .playTime = wallTime(), .gameNo = idle, .score = score});
        driver.step();
    }
    // Replaces the answer to every request, whatever its function, until the next call. The body
    // is captured by value, so a temporary may be passed.
    void answerEverythingWith(const std::string& body) {
        driver.network().impostor = [body](const Http::Request&) { return body; };
    }
    User accountInTheCloud() {
        User user;
        // Asks the cloud directly, so the test decides what reaches the records. The callback
        // writes to a local variable, so the step below must deliver the reply before this
        // returns.
        Cloud::instance().appLoginUser(scene(), {.email = Driver::EMAIL}, Driver::PASSWORD,
                                       [&](const CloudReply& reply) { user = reply.user; });
        driver.step();
        return user;
    }
    static CloudSync& sync() { return scene().cloudSync(); }

    // Built before each test body, which counts on a signed-in user with a saved session.
    Driver driver{options()};
};

// Knowing an account's e-mail address was once enough to change it.
TEST_F(CloudSyncTest, EveryCallProvesTheAccountWithTheSessionOfTheLastLogIn) {
    const auto lastCredential = [this](const std::string& function) {
        // The last matching request wins. The initial text tells a call that was never made from
        // one sent without a credential, which gives an empty string.
        std::string authorization = "no request";
        for (const Http::Request& request : driver.network().requests) {
            if (request.url.ends_with(function)) authorization = request.authorization;
        }
        return authorization;
    };
    const auto first = resources().savedSession();
    ASSERT_TRUE(first.has_value());
    driver.launch("Idle");
    finishPlay(driver, 40);
    EXPECT_EQ(lastCredential("appUpdateGameData"), "Bearer " + *first);
    EXPECT_THAT(records().Get_NotSynchronizedData(), IsEmpty());

    // Kept beside the password, not in the clear.
    for (const auto& file : std::filesystem::recursive_directory_iterator(storage.path())) {
        // Only secrets.bin may hold the session; every other file is searched as raw bytes.
        if (!file.is_regular_file() || file.path().filename() == "secrets.bin") continue;
        std::ostringstream contents;
        contents << std::ifstream(file.path(), std::ios::binary).rdbuf();
        EXPECT_EQ(contents.str().find(*first), std::string::npos) << file.path();
    }

    driver.restart();
    driver.wait(1s);
    const auto fresh = resources().savedSession();
    ASSERT_TRUE(fresh.has_value());
    // The new log-in must replace the session, or the next upload would still carry the old one.
    EXPECT_NE(fresh, first);
    storePlay(50);
    sync().uploadGameData();
    driver.step();
    EXPECT_EQ(lastCredential("appUpdateGameData"), "Bearer " + *fresh);
    EXPECT_THAT(records().Get_NotSynchronizedData(), IsEmpty());

    // A cloud that gives no session asks for none.
    answerEverythingWith(R"({"result": "succeded", "user": {"email": "player@example.org"}})");
    // The log-in succeeds but its reply names no session, so the earlier one must be dropped
    // rather than sent again.
    driver.restart();
    driver.wait(1s);
    EXPECT_EQ(resources().savedSession(), std::nullopt);
    records().Put_Badge({.calendarDate = "20260302", .games = "1", .animal = "01"});
    sync().uploadUnsynchronizedBadges();
    driver.step();
    EXPECT_EQ(lastCredential("appPutBadges"), "");

    answerEverythingWith(R"({"result": "fail"})");
    // The previous step left no session, so one is planted here; otherwise the check that a
    // refusal clears it would pass by itself.
    resources().setSavedSession("stale");
    driver.restart();
    driver.wait(1s);
    EXPECT_FALSE(resources().hasUser());
    EXPECT_EQ(resources().savedSession(), std::nullopt);
}

TEST_F(CloudSyncTest, APlayMadeOfflineGoesWithTheNextOne) {
    driver.network().online = false;
    driver.launch("Idle");
    finishPlay(driver, 40);
    EXPECT_THAT(records().Get_NotSynchronizedData(), SizeIs(1));

    driver.network().online = true;
    driver.back();
    driver.launch("Idle");
    finishPlay(driver, 90);
    const auto sent = Json::parse(bodiesSentTo(driver, "appUpdateGameData").back())["recordset"].items();
    // The play of 40 made offline and the new one of 90 travel in one request.
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_THAT(sent[0].keys(), ElementsAre("CalendarDate", "GameNo", "PlayTime", "Score"));
    EXPECT_THAT(records().Get_NotSynchronizedData(), IsEmpty());
}

TEST_F(CloudSyncTest, AReplyMarksOnlyTheRowsThatItsRequestCarried) {
    driver.network().holdReplies = true;
    storePlay(10);
    records().Put_Badge({.calendarDate = "20260302", .games = "1", .animal = "01"});
    sync().uploadGameData();
    sync().uploadUnsynchronizedBadges();
    // Stored while both uploads await their replies. Marking everything unsent on arrival would
    // lose the play of 20 and badge 02.
    storePlay(20);
    records().Put_Badge({.calendarDate = "20260302", .games = "1", .animal = "02"});
    driver.network().holdReplies = false;
    driver.step();
    EXPECT_THAT(records().Get_NotSynchronizedData(), ElementsAre(Field(&PlayRecord::score, 20)));
    EXPECT_THAT(records().Get_NotSynchronizedBadges(), ElementsAre(Field(&BadgeRecord::animal, "02")));
}

TEST_F(CloudSyncTest, TwoBadgesOfOneMomentBothReachAnotherDevice) {
    records().Put_Badge({.calendarDate = "20260306", .type = BadgeType::day, .games = "1,2", .animal = "01"});
    // Differs from the badge above only in type, so type must count when telling badges apart.
    records().Put_Badge(
        {.calendarDate = "20260306", .type = BadgeType::week, .games = "1,2", .animal = "01"});
    sync().uploadUnsynchronizedBadges();
    driver.step();
    // Emptying the records makes this device stand in for another one.
    records().Delete_Records(Driver::EMAIL);
    // The second pass brings the same two badges again and must not turn them into four.
    for (int logIn = 0; logIn < 2; ++logIn) {
        for (const BadgeRecord& badge : accountInTheCloud().badges) records().Update_Badge(badge);
    }
    EXPECT_THAT(records().Get_Badges(), ElementsAre(Field(&BadgeRecord::type, BadgeType::week),
                                                    Field(&BadgeRecord::type, BadgeType::day)));
    EXPECT_THAT(records().Get_NotSynchronizedBadges(), IsEmpty());
}

TEST_F(CloudSyncTest, TheReloginKeepsWhatOnlyTheDeviceKnows) {
    Cloud::instance().updateNickname(scene(), Driver::EMAIL, "Renamed", [](const CloudReply&) {});
    driver.step();
    driver.network().online = false;
    // Saved offline, so the cloud never accepted it and the relogin must keep 70.
    sync().saveHoney(70);
    resources().editUser([](User& user) { user.curriculum.list = {"1", "2", "3"}; });
    resources().getGameLevel(idle, 1, 5);
    driver.step();

    // The reply comes after the home screen has worked out the week.
    driver.setNow(parseLocalTime("2026-03-16T10:00"));
    driver.network().online = true;
    driver.network().holdReplies = true;
    driver.restart();
    driver.network().holdReplies = false;
    driver.step();
    EXPECT_EQ(resources().user().nickname, "Renamed");
    EXPECT_EQ(resources().user().dotori, 70);
    // Worked out while the log-in reply was held, so the late reply must not overwrite it.
    EXPECT_EQ(resources().user().period, 3);
    EXPECT_EQ(resources().getGameLevel(idle, 1, 5), 1);
}

TEST_F(CloudSyncTest, HoneyThatTheCloudAcceptedFollowsTheCloud) {
    sync().saveHoney(70);
    // Both updates reach the cloud, so nothing is pending on the device and the later 95 wins over
    // 70.
    Cloud::instance().updateHoney(scene(), Driver::EMAIL, 95, [](const CloudReply&) {});
    driver.step();
    driver.restart();
    EXPECT_EQ(resources().user().dotori, 95);
}

TEST_F(CloudSyncTest, ARefusedReloginEndsTheGameAndForgetsTheUser) {
    resources().setSavedPassword("changed elsewhere");
    // Holding the refusal lets a game start first, so it arrives in the middle of play.
    driver.network().holdReplies = true;
    driver.restart();
    driver.launch("Idle");
    driver.network().holdReplies = false;
    driver.wait(1s);
    EXPECT_EQ(scene().activity(), nullptr);
    EXPECT_EQ(resources().savedPassword(), std::nullopt);
    driver.restart();
    EXPECT_FALSE(resources().hasUser());
}

TEST_F(CloudSyncTest, ReferencesAreFetchedOnceADay) {
    answerEverythingWith(
        R"({"bpiData": {"Idle": {"mean": 80.5, "stddev": 9}, "Unregistered": {"mean": "x"}}})");
    const WallTime fetched = resources().appSO()->bpiData->timestamp;
    // One millisecond short of a day the old mean of 100 stays; at exactly 24 hours the fetch
    // brings 80.5.
    for (const auto& [age, mean] : {std::pair{24h - 1ms, 100.0}, {24h, 80.5}}) {
        driver.setNow(fetched + age);
        sync().updateBPIData();
        driver.step();
        EXPECT_EQ(resources().getMeanStddev(idle).mean, mean);
    }
    driver.restart();
    EXPECT_EQ(resources().getMeanStddev(idle).stddev, 9);
    // An entry whose mean is text must leave no stored reference.
    EXPECT_EQ(resources().storedReference(unregistered), std::nullopt);
}

TEST_F(CloudSyncTest, RubbishChangesNothingThatIsStored) {
    sync().saveHoney(70);
    driver.step();
    driver.setNow(parseLocalTime("2026-03-04T10:00"));
    const std::string before = storage.read("xyz.velko.qz.json");
    // Wraps one member in an otherwise valid reply for the signed-in account, so only that member
    // can be the reason for rejecting it.
    const auto withUser = [](const std::string& members) {
        return R"({"result": "succeded", "user": {"email": "player@example.org", )" + members + "}}";
    };
    // Runs from text that is not JSON, through wrong shapes and another account's address, to
    // single bad fields. The 100000 open brackets test very deep nesting.
    for (const std::string& body : std::vector<std::string>{
             "", "<html>502</html>", "[]", "null", "{}", "\xff\xfe", std::string(100000, '['),
             R"({"result": 1, "bpiData": []})", R"({"result": "succeded"})",
             R"({"result": "succeded", "user": 7})",
             R"({"result": "succeded", "user": {"email": "who@else.org"}})", withUser(R"("dotori": "much")"),
             withUser(R"("dotori": 1e99)"), withUser(R"("dotori": -1)"),
             withUser(R"("startDate": "20261340")"), withUser(R"("curriculum": {"list": []})"),
             withUser(R"("curriculum": {"list": [1, 2]})"),
             withUser(R"("nickname": null, "badges": [{"GetTime": {}}])")}) {
        answerEverythingWith(body);
        driver.restart();
        // The snapshot is taken once, so a body that changes the file also fails the bodies after
        // it.
        EXPECT_EQ(storage.read("xyz.velko.qz.json"), before) << body.substr(0, 100);
    }
}

TEST_F(CloudSyncTest, OnlyTheExactSuccessWordMarksRows) {
    storePlay(10);
    // The accepted word is spelled "succeded", as in the replies above. The same row serves all
    // three bodies, since each must leave it unsent.
    for (const char* body : {R"({"result": "succeeded"})", R"({"result": "fail"})", "succeded"}) {
        answerEverythingWith(body);
        sync().uploadGameData();
        driver.step();
        EXPECT_THAT(records().Get_NotSynchronizedData(), SizeIs(1)) << body;
    }
}

}  // namespace
}  // namespace velko
