#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/view/menu/Warning.h"
#include "drive/Driver.h"
#include "engine/ui/TextInput.h"

namespace velko {

/// Nicknames that would not show as they are typed, each with the warning that it brings.
inline const std::pair<std::string, std::string> UNSHOWN_NICKNAMES[] = {
    {"\u3164\u3164", "Your nickname needs at least one letter or number."},
    {"\u2800\u2800", "Your nickname needs at least one letter or number."},
    {"    ", "Your nickname needs at least one letter or number."},
    {"\n\n\n", "Enter your nickname with at least 2 characters and no more than 30 characters."},
    {"Mina\U0001F41D\U0001F308",
     "Pictures such as emoji cannot be shown in a nickname. Please use letters or numbers."},
    {"Mi\u200Dna", "Your nickname has a character that cannot be shown. Please leave it out."},
    {"Mina\uE000", "Your nickname has a character that cannot be shown. Please leave it out."},
};

/// The application with its embedded back end, and a parent's ways with its pages.
class ParentFixture : public testing::Test {
protected:
    explicit ParentFixture(DriverOptions options = {.signedIn = true}) : driver(std::move(options)) {
        driver.waitUntilRunning();
    }

    static ResourceManager& resources() { return ResourceManager::getInstance(); }
    static const User& user() { return resources().user(); }

    /// Taps, and lets whatever slides come to rest.
    void press(const std::string& label) {
        driver.tap(label);
        driver.wait(1s);
    }
    /// Fills the showing inputs from the top, and presses Enter.
    void submit(const std::vector<std::string>& texts) {
        const auto inputs = driver.findAll<TextInput>();
        ASSERT_EQ(inputs.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            inputs[i]->focus();
            driver.key(Key::del);
            driver.type(texts[i]);
        }
        driver.key(Key::enter);
        driver.wait(1s);
    }
    /// Expects a notice of a problem, in the alarm's colours, and closes it.
    void dismiss(const std::string& message) { close(message, ALARM_COLORS); }
    /// Expects news of what has gone well, in the theme's calm colour, and closes it.
    void dismissNews(const std::string& message) {
        const Color calm = SceneManager::instance().themeProps().mainColor;
        close(message, {.header = mix(calm, BLACK, 0.25), .body = calm});
    }
    void close(const std::string& message, const BoxColors& colors) {
        ASSERT_THAT(driver.texts(), testing::Contains(message));
        ASSERT_NE(driver.find<Warning>(), nullptr);
        EXPECT_EQ(driver.find<Warning>()->colors(), colors) << message;
        driver.tap("OK");
    }
    void openSetting(const std::string& tile) {
        SceneManager::instance().showSettingPage();
        press(tile);
    }
    std::size_t requestCount() { return driver.network().requests.size(); }

    /// Stores a play that counts for `date` and was made at noon on `playedOn`, which is like "2026-03-02".
    static void storePlay(const std::string& date, int gameNo, const std::string& playedOn = "2026-01-01") {
        SQLController::instance().Put_GameData(
            {.email = user().email,
             .calendarDate = date,
             .playTime = parseLocalTime(playedOn + "T12:00") + ++_plays * 1ms,
             .gameNo = gameNo,
             .score = 50});
    }

    Driver driver;

private:
    static inline int _plays = 0;
};

}  // namespace velko
