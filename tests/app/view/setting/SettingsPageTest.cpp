/*
 * Drives the settings pages through the real interface of a signed-in application and checks what
 * lasts after it. The tests open a page, submit its inputs and dismiss the one notice that should
 * follow, so a notice left open would stand in the way of the next step. The driver's network
 * decides how requests end: offline, answered by an impostor, or answered by the embedded back
 * end, and each choice holds until the test changes it. Restarts tell what was stored from what
 * was merely held in memory.
 */
#include "TemporaryFolder.h"
#include "app/util/Strings.h"
#include "app/view/menu/AllGames.h"
#include "app/view/menu/HomeScene.h"
#include "app/view/setting/AppGuidePage.h"
#include "app/view/setting/CheckParentPage.h"
#include "app/view/setting/IconButton.h"
#include "app/view/setting/ParentFixture.h"
#include "app/view/setting/SettingsPage.h"
#include "app/view/setting/UserManual.h"
#include "engine/audio/Audio.h"

namespace velko {
namespace {

using testing::HasSubstr;

class ParentArea : public ParentFixture {
protected:
    /// Presses the home screen's menu button, and works out the question.
    int openGate() {
        // The button sits 40 units in from the left edge and 40 up from the bottom, as y grows
        // downwards.
        driver.tap(stageRect().at(BOTTOM_LEFT) + Point{40, -40});
        for (const std::string& text : driver.texts()) {
            int a = 0, b = 0;
            // Two converted numbers make the count 2, so other texts are passed over; a text of
            // "7×8=" gives 56.
            if (std::sscanf(text.c_str(), "%d×%d=", &a, &b) == 2) return a * b;
        }
        // A returned number could pass for an answer, so a missing question ends the test instead.
        throw DriveError("no question shows");
    }
    // Needs the start menu to be showing, so whoever was signed in must have logged out or been
    // deleted first.
    void signUpAnother() {
        press("Sign In");
        submit({"Juno", "juno@example.org", "another-1"});
    }
    void pressClose() {
        driver.tap(*driver.find<IconButton>());
        driver.wait(1s);
    }
};

TEST_F(ParentArea, TheGateOpensOnlyToTheProduct) {
    const int answer = openGate();
    // The wrong answers are nothing at all, the nearest miss, and forty nines, which are more than
    // an int can hold.
    for (const std::string& wrong : {std::string(), std::to_string(answer + 1), std::string(40, '9')}) {
        driver.sounds();
        submit({wrong});
        EXPECT_THAT(driver.sounds(), testing::Contains("boing_gong"));
        EXPECT_FALSE(driver.find<SettingsPage>());
    }
    // The answer counts as a decimal number and not as text: for 56, "056" opens the gate too.
    submit({"0" + std::to_string(answer)});
    EXPECT_FALSE(driver.find<CheckParentPage>());
    press("Game List");
    EXPECT_TRUE(driver.find<AllGames>());
    EXPECT_FALSE(driver.find<SettingsPage>());
    driver.tap(Point{32, 32});
    EXPECT_TRUE(driver.sees("Game List"));
}

// The question is left unanswered here, since Enable Help can be pressed while the gate still
// stands.
TEST_F(ParentArea, EnableHelpBringsTheCoachMarksBack) {
    openGate();
    press("Enable Help");
    EXPECT_TRUE(driver.find<UserManual>());
    EXPECT_EQ(resources().appSO()->numberOfPlays, 1);
}

// The tile's label names what a press will do, so it changes with each press and the second one
// must look for the other label.
TEST_F(ParentArea, TheSoundTileSwitchesAllSound) {
    openSetting("Turn off the sound");
    EXPECT_EQ(audio().volume(), 0);
    EXPECT_TRUE(driver.sees("Sound Off"));
    press("Turn on the sound");
    EXPECT_EQ(audio().volume(), 1);
}

TEST_F(ParentArea, ANewNicknameIsCheckedAndThenWrittenOutAtOnce) {
    openSetting("Change Nickname");
    driver.key(Key::enter);
    dismiss("Please enter a different nickname.");
    // One character more than the 30 that are allowed.
    submit({std::string(31, 'x')});
    dismiss("Enter your nickname with at least 2 characters and no more than 30 characters.");
    for (const auto& [nickname, warning] : UNSHOWN_NICKNAMES) {
        submit({nickname});
        dismiss(warning);
    }
    // The nickname in memory may change only after the back end has agreed, so a lost request
    // leaves the old one.
    driver.network().online = false;
    submit({"Honey Bee"});
    dismiss("Nickname update failed. Please try again.");
    EXPECT_EQ(user().nickname, Driver::NICKNAME);

    driver.network().online = true;
    // A reply that is not JSON counts as no success, even though the network is up; no notice with
    // an OK comes of it.
    driver.network().impostor = [](const Http::Request&) { return "<html>"; };
    submit({"Honey Bee"});
    EXPECT_FALSE(driver.sees("OK"));
    EXPECT_EQ(user().nickname, Driver::NICKNAME);

    driver.network().impostor = nullptr;
    submit({"Honey Bee"});
    dismissNews("Your nickname has been updated successfully.");
    EXPECT_TRUE(driver.sees("Honey Bee"));
    // The start without a network comes first: it can only find the nickname in local storage. The
    // second shows that the back end does not bring the old one back.
    for (const bool online : {false, true}) {
        driver.network().online = online;
        driver.restart();
        EXPECT_EQ(user().nickname, "Honey Bee");
    }
}

// Both accounts store a play of the same game for the same date, so only the email tells the
// records apart. storePlay takes that email from the signed-in user, which is why each call must
// come after its own account has signed in.
TEST_F(ParentArea, DeletionRemovesTheSignedInAccountWithItsRecordsAndNoOther) {
    storePlay("20260302", 1);
    openSetting("Delete Account");
    pressClose();
    press("Log Out");
    signUpAnother();
    storePlay("20260302", 1);

    openSetting("Delete Account");
    // This is the first account's password, which must not delete the second.
    submit({Driver::PASSWORD});
    dismiss("Incorrect password.");
    driver.network().online = false;
    submit({"another-1"});
    dismiss("Account deletion failed.");
    driver.network().online = true;
    submit({"another-1"});
    dismissNews("Your account has been successfully deleted.");
    EXPECT_FALSE(resources().hasUser());
    EXPECT_EQ(resources().savedPassword(), std::nullopt);
    EXPECT_EQ(SettingsStore(driver.storage())->email, "");

    // The same address can sign up again, and finds none of the records stored under it before.
    signUpAnother();
    EXPECT_EQ(user().nickname, "Juno");
    EXPECT_TRUE(SQLController::instance().Get_Daily_Recordset("20260302").empty());
    openSetting("Log Out");
    submit({Driver::EMAIL, Driver::PASSWORD});
    EXPECT_EQ(SQLController::instance().Get_Daily_Recordset("20260302").size(), 1U);
}

TEST_F(ParentArea, TheStartDateMustBeAnotherRealDay) {
    driver.open("ChangeStartDate");
    const std::size_t sent = requestCount();
    // In turn: nothing, seven digits, nine digits, a thirteenth month and a thirtieth of February.
    // The last two have the right length, so only a calendar check refuses them.
    for (const char* date : {"", "2026030", "202603021", "20261301", "20260230"}) {
        submit({date});
        dismiss("Please enter the date in YYYYMMDD format.");
    }
    submit({"20260302"});
    dismiss("Please enter a different date than your previous start date.");
    EXPECT_EQ(requestCount(), sent);

    // Dashes are accepted and dropped: "2026-02-16" is kept as "20260216".
    submit({"2026-02-16"});
    dismissNews("The start date has been changed. Please restart the app.");
    driver.restart();
    EXPECT_EQ(user().startDate, "20260216");
}

TEST_F(ParentArea, AChangeOfCurriculumNeedsAnOkAndRestartsTheProgramme) {
    // The new programme starts on the day of the change, so this clock decides the start date
    // expected at the end, 20260408.
    driver.setNow(parseLocalTime("2026-04-08T10:00"));
    driver.open("ChangeCurriculumPage");
    press("n01");
    press("Change Curriculum");
    dismiss("This is the current training course. To change, select another training course.");

    press("m01");
    press("Change Curriculum");
    press("Cancel");
    // An OK to an unrelated question must not carry out the change that was cancelled just before.
    // If it did, the curriculum would no longer be n01 below.
    SceneManager::instance().showDecision("Something else?", "");
    press("OK");
    driver.network().online = false;
    press("Change Curriculum");
    press("OK");
    dismiss("Failed to change training course.");
    EXPECT_EQ(user().curriculum.id, "n01");

    driver.network().online = true;
    press("Change Curriculum");
    press("OK");
    dismissNews("The training course has been successfully changed.");
    EXPECT_EQ(user().curriculum.order, 1);
    EXPECT_TRUE(driver.sees("Log Out"));
    // The home scene is replaced and not stacked upon the old one.
    EXPECT_EQ(countIn<HomeScene>(engine().stage()), 1U);
    driver.restart();
    EXPECT_EQ(user().curriculum.id, "m01");
    EXPECT_EQ(user().startDate, "20260408");
}

TEST_F(ParentArea, CurriculaAreListedByTargetGroup) {
    // The records come in the order x1, N1, s1, d1, so the expected list cannot arise from the
    // reply's own order. The capital N must still find its group, and x1, which has no known
    // group, goes last.
    driver.network().impostor = [](const Http::Request&) {
        return R"({"result": "succeded", "records": [{"id": "x1", "list": ["999"]}, {"id": "N1", "list": ["1"]},
            {"id": "s1", "list": ["1"]}, {"id": "d1", "list": ["1"]}]})";
    };
    driver.open("ChangeCurriculumPage");
    auto ids = driver.texts();
    // Leaves the texts of two bytes that do not parse as numbers, which are the curriculum ids on
    // this page.
    std::erase_if(ids, [](const std::string& text) { return text.size() != 2 || parseInt(text); });
    EXPECT_THAT(ids, testing::ElementsAre("d1", "s1", "N1", "x1"));
    press("x1");
    EXPECT_TRUE(driver.sees("999"));
}

TEST_F(ParentArea, TheGuidePageAndItsWebViewLeaveTogether) {
    driver.open("AppGuidePage");
    EXPECT_THAT(driver.webView().url(), HasSubstr("/views/play.html?useClose"));
    pressClose();
    EXPECT_FALSE(driver.webView().isOpen());

    driver.open("AppGuidePage");
    // The web page can ask to be closed by navigating to "close", which must take the surrounding
    // page away just as the button does.
    driver.webView().navigate("close");
    driver.wait(1s);
    EXPECT_FALSE(driver.find<AppGuidePage>());
}

// A base class and not a member of the fixture, because the file has to be written before
// ParentFixture starts the application. Bases are built in the order they are listed and destroyed
// in reverse, so the folder also outlives the driver.
struct AdministratorSetting {
    AdministratorSetting() { folder.write("hosts.conf", "ADMIN_ID = admin@example.org\nADMIN_PIN = 4711\n"); }
    TemporaryFolder folder;
};

class Administrator : AdministratorSetting, public ParentFixture {
protected:
    Administrator() : ParentFixture({.signedIn = true, .storage = folder.path()}) {}
};

TEST_F(Administrator, TheRightIdAndPinLeadToTheCurricula) {
    driver.open("VerifyManagerPage");
    // Ten characters, one fewer than the least allowed.
    submit({"0123456789", "4711"});
    dismiss("Enter your email with at least 11 characters and no more than 30 characters.");
    submit({"admin@example.org", "471"});
    dismiss("Enter your password with 4 digits.");
    submit({"admin@example.org", "4712"});
    dismiss("You are not a registered administrator.");
    // A fifth digit has no effect, so "47119" passes for 4711, while three digits are refused
    // above.
    submit({"admin@example.org", "47119"});
    EXPECT_TRUE(driver.sees("Change Curriculum"));
}

}  // namespace
}  // namespace velko
