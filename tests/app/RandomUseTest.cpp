/*
 * Plays at random through several simulated days and checks that the application neither gets
 * stuck nor loses stored plays. The test runs spells of weighted random deeds; after each spell
 * the network is healed and the screen checked, and after each day the application restarts at
 * another time. The deeds and the driver take the same seed.
 */
#include <gtest/gtest.h>

#include "TestSeed.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/view/menu/HomeScene.h"
#include "app/view/menu/Loading.h"
#include "app/view/setting/StartMenu.h"
#include "drive/ScriptedPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace velko {
namespace {

/// The whole application in restless hands. Blind touches alone would never pass the parent gate or a log-in
/// page, so they are mixed with what a parent knows, and with all that the machine may do meanwhile.
class RandomUse : public testing::Test {
protected:
    void doSomething() {
        const std::pair<int, Action> deeds[] = {
            {20, [this] { _driver.monkey(0.3s); }},
            {30, [this] { tapAButton(); }},
            {8, [this] { fillInTheForm(); }},
            {3, [this] { typeRubbish(); }},
            {8, [this] { _driver.wait(Seconds(_chance.uniform(0, 3))); }},
            {3, [this] { _driver.back(); }},
            {2, [this] { finishThePlay(); }},
            {2, [this] { changeTheNetwork(); }},
            {1, [this] { minimiseAndRestore(); }},
        };
        int total = 0;
        for (const auto& [weight, deed] : deeds) total += weight;
        // The weights add up to 77, and each takes its share off the lot until it falls below
        // zero. A lot of 52 goes to 32, then 2, then -6, so the form is filled in.
        int lot = _chance.below(total);
        for (const auto& [weight, deed] : deeds) {
            lot -= weight;
            if (lot < 0) return deed();
        }
    }

    void comeBackAnotherDay() {
        // The lower bound is negative, so the clock can also go back a day.
        _driver.setNow(wallTime() + 24h * _chance.between(-1, 4));
        _driver.restart();
    }

    /// With all replies in, nothing may be left waiting, and exactly one of the two main screens is there,
    /// shown or under a page.
    void expectAWayOn() {
        healTheNetwork();
        _driver.wait(1s);
        EXPECT_FALSE(_driver.find<Loading>());
        // A running game is a way on in itself, so the main screens are counted only without one.
        if (SceneManager::instance().activity()) return;
        EXPECT_EQ(countIn<HomeScene>(engine().stage()) + countIn<StartMenu>(engine().stage()), 1);
    }

    static std::size_t storedPlays() {
        // Dates of eight digits, such as 20260302, lie between these bounds.
        return SQLController::instance().cognaraGetTrainingData("00000000", "99999999").size();
    }

    // Declared before the driver and so destroyed after it, since the impostor handed to the
    // driver's network draws from it.
    Random _chance{seed()};
    // The seed also chooses the screen and the language: 6 gives a height of 960 in Korean, 7
    // gives 720 in English.
    Driver _driver{{.signedIn = true,
                    .seed = seed(),
                    .size = {1280, seed() % 3 ? 720.0 : 960.0},
                    .lang = seed() % 2 ? "en-US" : "ko-KR"}};

private:
    /// Often again at once, as an impatient finger does.
    void tapAButton() {
        std::vector<Point> places;
        for (const Button* button : _driver.findAll<Button>()) {
            const Point center = button->stageBounds().center();
            const Node* hit = engine().stage().hitTest(center);
            // A button covered at its centre by something else is left out. Points are kept, not
            // buttons, because a tap may remove the button before the next one.
            if (hit && button->contains(*hit)) places.push_back(center);
        }
        if (places.empty()) return _driver.wait(1s);
        const Point place = _chance.pick(places);
        do _driver.tap(place);
        while (_chance.chance(0.2));
    }

    void fillInTheForm() {
        std::vector<std::string> answers = {Driver::NICKNAME, Driver::EMAIL, Driver::PASSWORD};
        for (const std::string& text : _driver.texts()) {
            int a = 0, b = 0;
            // A text such as "7×8=" makes 56 the only answer.
            if (std::sscanf(text.c_str(), "%d×%d=", &a, &b) == 2) answers = {std::to_string(a * b)};
        }
        // The forms ask for the last one, two or three of these.
        for (std::size_t left = std::min(_driver.findAll<TextInput>().size(), answers.size()); left > 0;
             --left) {
            if (!engine().keyboard().focus()) return;
            // Selecting all first makes the answer replace what an earlier deed left in the input.
            engine().keyboard().press({Key::selectAll});
            _driver.type(answers[answers.size() - left]);
            _driver.key(left > 1 ? Key::tab : Key::enter);
        }
    }

    void typeRubbish() {
        const std::string texts[] = {"'; --", "한글 🐝", "%s\n\t", std::string(500, '9')};
        // Text is typed only into a focused input, but the key below is pressed either way.
        if (engine().keyboard().focus()) _driver.type(_chance.pick(texts));
        _driver.key(
            _chance.pick(std::array{Key::enter, Key::tab, Key::backspace, Key::home, Key::cut, Key::paste}));
    }

    /// Well enough for stars, so that the finale and the badges follow.
    void finishThePlay() {
        const BaseActivity* activity = SceneManager::instance().activity();
        if (!activity || activity->state() != BaseActivity::State::title) return;
        _driver.wait(1s);
        // The state is read again because the game may have left its title during the wait.
        if (activity->state() == BaseActivity::State::title)
            ScriptedPlayer::forRunningGame(_driver)->playToTheEnd();
    }

    void changeTheNetwork() {
        // Healing first keeps troubles from piling up: 0 cuts the network, 1 holds replies, 2 sets
        // the impostor, and 3 to 7 leave it healthy.
        healTheNetwork();
        Network& network = _driver.network();
        const int trouble = _chance.below(8);
        network.online = trouble != 0;
        network.holdReplies = trouble == 1;
        if (trouble != 2) return;
        network.impostor = [this](const Http::Request&) {
            return _chance.pick(
                std::array{"<html>", "{}", R"({"result": "succeded"})", R"({"result": "fail"})"});
        };
    }

    void healTheNetwork() {
        _driver.network().online = true;
        _driver.network().holdReplies = false;
        _driver.network().impostor = nullptr;
    }

    void minimiseAndRestore() {
        // Ends a touch under way before the application is told that it is inactive.
        engine().pointer().cancel();
        engine().emit(DEACTIVATE);
        engine().emit(ACTIVATE);
        _driver.step();
    }
};

TEST_F(RandomUse, NeverCrashesLeadsNowhereOrLosesAPlay) {
    constexpr int DAYS = 6;
    constexpr int SPELLS_A_DAY = 8;
    constexpr int DEEDS_A_SPELL = 40;
    // A failed expectation does not end the day under way, but no further day begins after it.
    for (int day = 0; day < DAYS && !HasFailure(); ++day) {
        for (int spell = 0; spell < SPELLS_A_DAY; ++spell) {
            for (int deed = 0; deed < DEEDS_A_SPELL; ++deed) doSomething();
            expectAWayOn();
        }
        // Counted before the restart, so that the count afterwards shows whether every play came
        // through it.
        const std::size_t plays = storedPlays();
        comeBackAnotherDay();
        if (ResourceManager::getInstance().hasUser()) {
            EXPECT_EQ(storedPlays(), plays);
        }
    }
}

}  // namespace
}  // namespace velko
