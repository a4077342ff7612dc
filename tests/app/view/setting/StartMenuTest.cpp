/*
 * Takes the start menu through sign-up, log-in, automatic log-in and password reset, and tries the
 * text inputs that these pages share. Most tests first bring the application to a known place with
 * signUp or signUpAndLogOut, then submit inputs and dismiss the notice that answers them. Failures
 * are made by taking the network offline, by holding replies back or by an impostor's answers, and
 * the account must come through them unchanged. The last tests work on the inputs alone, down to
 * the caret and syllables still being composed.
 */
#include <thread>

#include "app/cloud/Cloud.h"
#include "app/view/menu/HomeScene.h"
#include "app/view/setting/ParentFixture.h"
#include "app/view/setting/StartMenu.h"

namespace velko {
namespace {

const std::string EMAIL = "mina@example.org";
// Both & and + have a meaning in URL-encoded text, so a password sent that way without escaping
// would not come back as it was typed.
const std::string PASSWORD = "honey&bee+1";
const std::string NO_CONNECTION = "The server cannot be reached.\nPlease try again in a moment.";

class StartPages : public ParentFixture {
protected:
    // Replaces the fixture's default of a signed-in user, so that each test begins at the start
    // menu.
    StartPages() : ParentFixture(DriverOptions{}) {}

    // The spaces around the email are to be trimmed; later checks compare with EMAIL itself. The
    // nickname has two characters, the fewest allowed.
    void signUp() {
        press("Sign In");
        submit({"미나", " " + EMAIL + " ", PASSWORD});
    }
    // Leaves an account that the back end knows, with the start menu showing again.
    void signUpAndLogOut() {
        signUp();
        openSetting("Log Out");
    }
    // A home scene that is still sliding has an x other than 0, and the start menu must be gone as
    // well, so being halfway there does not count.
    bool atHome() {
        const Node* home = driver.find<HomeScene>();
        return home && home->x() == 0 && !driver.find<StartMenu>();
    }
};

TEST_F(StartPages, SigningUpLeadsHomeAndLastsOverARestart) {
    signUp();
    EXPECT_TRUE(atHome());
    const auto& requests = driver.network().requests;
    const auto enrolment =
        std::ranges::find_if(requests, [](auto& sent) { return sent.url.ends_with("appEnrollUser"); });
    // The account is enrolled under the same client id that this installation keeps.
    EXPECT_EQ(Json::parse(enrolment->body)["deviceId"].text(), resources().appSO()->clientId);

    driver.restart();
    EXPECT_TRUE(atHome());
    EXPECT_EQ(user().email, EMAIL);
    EXPECT_EQ(user().nickname, "미나");
    EXPECT_EQ(user().startDate, "20260302");
    EXPECT_EQ(resources().savedPassword(), PASSWORD);
}

TEST_F(StartPages, SignUpNamesTheFirstFaultAndSendsNothing) {
    press("Sign In");
    // Counted after the page has opened, so that only the submissions below could raise it.
    const std::size_t sent = requestCount();
    // All three fields are wrong, yet only the nickname is named. The calls below mend one field
    // at a time, which shows the order of the checks: nickname, email, password.
    submit({"M", "mina", "short"});
    dismiss("Enter your nickname with at least 2 characters and no more than 30 characters.");
    // What would not show as it is typed; the field takes pasted lines as words of one.
    for (const auto& [nickname, warning] : UNSHOWN_NICKNAMES) {
        submit({nickname, EMAIL, PASSWORD});
        dismiss(warning);
    }
    submit({"Mina", "mina", "short"});
    dismiss("Invalid email format.");
    submit({"Mina", EMAIL, "short"});
    dismiss("Password does not match the format");
    EXPECT_EQ(requestCount(), sent);
}

TEST_F(StartPages, ARefusedOrLostSignUpIsToldAndPagesComeBackEmpty) {
    signUpAndLogOut();
    // The address is taken since the first sign-up, so the same entries are now refused.
    signUp();
    dismiss("This email is already registered. Please use a different email.");
    driver.network().online = false;
    // On the sign-up page this label sends the form, which still holds its entries; on the start
    // menu it opens the page.
    press("Sign In");
    dismiss("There was a problem registering. Please try again.");

    // Going to the log-in page and back must clear what was typed, the password included.
    press("Login");
    press("Sign In");
    for (const TextInput* input : driver.findAll<TextInput>()) EXPECT_EQ(input->text(), "");
}

TEST_F(StartPages, LogInTellsEachFailureAndThenBringsTheCloudsBadges) {
    signUpAndLogOut();
    Scope upload;
    // The badge is handed to the cloud and never stored locally by this test, so finding it after
    // the log-in shows that the log-in fetched it.
    Cloud::instance().appPutBadges(upload, EMAIL, {{.games = "1", .animal = "07", .getTime = wallTime()}},
                                   [](auto&) {});

    submit({"", ""});
    dismiss("Not registered email");
    // A password is compared as typed, so a trailing space makes it wrong, whereas the space
    // before the email further down does no harm.
    submit({EMAIL, PASSWORD + " "});
    dismiss("Your email or password does not match.");
    // A failed attempt must not overwrite the saved password, which outlasts logging out and
    // serves the automatic log-in.
    EXPECT_EQ(resources().savedPassword(), PASSWORD);
    driver.network().online = false;
    submit({EMAIL, PASSWORD});
    dismiss(NO_CONNECTION);

    driver.network().online = true;
    submit({" " + EMAIL, PASSWORD});
    EXPECT_TRUE(atHome());
    EXPECT_THAT(SQLController::instance().Get_Badges(),
                testing::ElementsAre(testing::Field(&BadgeRecord::animal, "07")));
}

// Log-in once said nothing at all when the server answered badly.
TEST_F(StartPages, AReplyThatMakesNoSenseIsToldAsOneThatNeverCame) {
    // From worst to nearly right: no JSON at all, a result of the wrong type, a success without a
    // user, a user whose email is a number, and a user with no fields. Each must be refused before
    // anything of it is taken over.
    const std::vector<std::string> garbled = {"<html><body>Bad gateway</body></html>",
                                              "\x01\x02",
                                              R"({"result": 7})",
                                              R"({"result": "succeded"})",
                                              R"({"result": "succeded", "user": {"email": 5}})",
                                              R"({"result": "succeded", "user": {}})"};
    const auto answer = [this](const std::string& body) {
        // The body is captured by value, because the impostor is called long after this function
        // has returned.
        driver.network().impostor = [body](const Http::Request&) { return body; };
    };
    for (const std::string& body : garbled) {
        answer(body);
        submit({EMAIL, PASSWORD});
        dismiss(NO_CONNECTION);
    }
    press("Sign In");
    for (const std::string& body : garbled) {
        answer(body);
        submit({"Mina", EMAIL, PASSWORD});
        dismiss("There was a problem registering. Please try again.");
    }
    EXPECT_FALSE(resources().hasUser());

    // A word that the function is not known to say only ends the wait.
    answer(R"({"result": "busy"})");
    const auto before = driver.texts();
    // The inputs still hold the last entries, so Enter alone sends them again.
    driver.key(Key::enter);
    driver.wait(1s);
    EXPECT_EQ(driver.texts(), before);
    EXPECT_FALSE(resources().hasUser());
}

TEST_F(StartPages, EnterSendsNoSecondRequestWhileOneRuns) {
    // With its reply held back, the first request is still running when the second Enter comes,
    // however long submit waits.
    driver.network().holdReplies = true;
    const std::size_t sent = requestCount();
    submit({EMAIL, PASSWORD});
    engine().keyboard().press({Key::enter});
    driver.step();
    EXPECT_TRUE(driver.sees("You are logging in to the server."));
    EXPECT_EQ(requestCount(), sent + 1);
}

TEST_F(StartPages, EnterClosesANoticeAndTypingGoesOn) {
    submit({EMAIL, "first"});
    EXPECT_TRUE(driver.sees("Not registered email"));
    // Enter goes to the notice while one shows, so it closes that and does not send the form
    // again.
    driver.key(Key::enter);
    EXPECT_FALSE(driver.sees("Not registered email"));
    driver.type("+more");
    // The focus stayed in the password, the last input that submit filled, and its text was kept:
    // "first" and "+more" join. Here find gives the password input, while findAll begins with the
    // email.
    EXPECT_EQ(driver.find<TextInput>()->text(), "first+more");
}

TEST_F(StartPages, AutoLoginAsksFirstAndNeedsNoNetwork) {
    press("Auto-Login");
    dismiss("No previous login history exists.\nLog in with your email and password.");
    signUpAndLogOut();
    // The saved log-in is enough, so the network can be gone.
    driver.network().online = false;
    press("Auto-Login");
    press("Cancel");
    EXPECT_FALSE(atHome());
    press("Auto-Login");
    press("OK");
    EXPECT_TRUE(atHome());
    // The cancelled attempt must not have left a second home scene behind.
    EXPECT_EQ(driver.findAll<HomeScene>().size(), 1U);
}

TEST_F(StartPages, APasswordResetPutsALinkInTheOutbox) {
    // The address has to belong to an account, since the test waits for a link to be written for
    // it.
    signUpAndLogOut();
    press("Find password");
    submit({"mina"});
    dismiss("Invalid email format.");
    driver.network().online = false;
    submit({EMAIL});
    dismiss(NO_CONNECTION);

    driver.network().online = true;
    submit({" " + EMAIL});
    // No mail leaves the machine, so the notice says where the message waits.
    dismissNews(
        "A password change link has been sent to the email address you requested.\nNo mail leaves this "
        "computer: the message waits in the folder “outbox” of the storage folder:\n" +
        (driver.storage() / "outbox").string());
    // The back end writes the link once it has answered, so that a known address answers as fast as another.
    // Nothing tells when it has, so the folder is looked at now and then, for a minute at most.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // is_empty throws if the folder does not exist, so the outbox must be there before the first
    // message is. The loop ends quietly at the deadline, and the check after it decides.
    while (std::filesystem::is_empty(driver.storage() / "outbox") &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(std::filesystem::is_empty(driver.storage() / "outbox"));
}

TEST_F(StartPages, InputsEditAsOnADesktop) {
    const auto inputs = driver.findAll<TextInput>();
    TextInput& email = *inputs.at(0);
    TextInput& password = *inputs.at(1);
    driver.type("mina@example");
    const Rect field = email.stageBounds();
    // Dragging from right to left selects all of "mina@example" with the moving end at the start.
    // Shift and Right then give up the "m", so the cut takes "ina@example".
    driver.drag(0.2s, {field.at({0.9, 0.5}), field.at({0.01, 0.5})});
    driver.key(Key::right, true);
    driver.key(Key::cut);
    EXPECT_EQ(email.text(), "m");

    driver.key(Key::tab);
    driver.key(Key::paste);
    // The eleven pasted characters lose their last one, which leaves ten, and ten dots.
    driver.key(Key::backspace);
    EXPECT_EQ(password.text(), "ina@exampl");
    EXPECT_TRUE(driver.sees("••••••••••"));

    // A masked text is never copied.
    driver.key(Key::selectAll);
    driver.key(Key::copy);
    // Shift and Tab go back to the email and select its "m", so the paste replaces it. What comes
    // is still the text cut earlier, as the copy from the password put nothing in its place.
    driver.key(Key::tab, true);
    driver.key(Key::paste);
    EXPECT_EQ(email.text(), "ina@example");
}

// A blinking caret would keep the whole screen redrawing for as long as the page stands there.
TEST_F(StartPages, TheCaretStopsBlinkingWhenNobodyTypes) {
    driver.type("m");
    const auto stageRevision = [] { return engine().stage().revision(); };
    const std::uint64_t typing = stageRevision();
    // The first second must show a change, or the stillness below would prove nothing about the
    // blinking.
    driver.wait(1s);
    EXPECT_NE(stageRevision(), typing);

    driver.wait(10s);
    const std::uint64_t still = stageRevision();
    // Three seconds without a new revision are longer than the wait that caught a blink above, and
    // the input still has the focus.
    driver.wait(3s);
    EXPECT_EQ(stageRevision(), still);
    EXPECT_EQ(engine().keyboard().focus(), driver.findAll<TextInput>().front());
}

TEST_F(StartPages, ASyllableUnderCompositionIsShownAndKeptWhenTheFocusLeaves) {
    // Each pair holds the finished text and then the syllable still being composed. After "민", the
    // next vowel takes its last consonant along: "미" is finished and "나" is open.
    for (const TypedText& typed : {TypedText{"", "ㅁ"}, {"", "민"}, {"미", "나"}})
        engine().keyboard().type(typed);
    EXPECT_TRUE(driver.sees("미나"));
    // Leaving the input must commit the open syllable; otherwise only "미" would remain.
    driver.key(Key::tab);
    EXPECT_EQ(driver.findAll<TextInput>().front()->text(), "미나");
}

}  // namespace
}  // namespace velko
