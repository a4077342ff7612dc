/*
 * Writes settings text to a hosts.conf in a temporary folder, loads it back, and checks the
 * addresses, the page links built from them and the messages for malformed lines. ALL_BUT_ONE
 * lacks only LEADERBOARD_HOME, so a test completes or spoils it by appending one line.
 */
#include "app/cloud/HostSettings.h"

#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "app/cloud/Cloud.h"
#include "engine/assets/DataError.h"

namespace velko {
namespace {

const std::string ALL_BUT_ONE = R"(# a comment
FIREBASE_FUNCTIONS_V2HOME = https://a.example.org/
FIREBASE_FUNCTIONS_HOME=http://127.0.0.1:8080/f/
FUNCTION_GET_BPIDATA = https://c.example.org/Get_BPIData
GUIDE_PAGE = https://example.org/views/play.html?useClose
SUPPORT_PAGE_URL = https://example.org/views/support.html?useClose
COGNARA_PAGE = https://example.org/views/cognara.html?useClose
)";

HostSettings load(const std::string& content) {
    const TemporaryFolder storage;
    storage.write("hosts.conf", content);
    return HostSettings::load(storage.path());
}

TEST(HostSettings, GivesTheAddressesOrLeavesThemToTheEmbeddedBackEnd) {
    // Only the first equals sign divides name from value, so the PIN keeps its own. With no
    // address set at all, hosts stays empty instead of failing as incomplete.
    const HostSettings embedded = load("ADMIN_ID = boss\r\nADMIN_PIN = 12=34\r\n");
    EXPECT_FALSE(embedded.hosts);
    EXPECT_EQ(embedded.adminPin, "12=34");

    const Hosts hosts = load(ALL_BUT_ONE + "LEADERBOARD_HOME = https://c.example.org/").hosts.value();
    {
        const Cloud cloud(hosts);
        EXPECT_EQ(cloud.hosts().functionsHome, "http://127.0.0.1:8080/f/");
        EXPECT_EQ(cloud.analysisPage("a+b@c.d", "é&(1)"),
                  "https://example.org/views/cognara.html?useClose&email=a%2Bb%40c.d&password=%C3%A9%26(1)");
    }
    const Cloud device(hosts, {}, [] { return std::string("0f8e-3c2a"); });
    EXPECT_EQ(device.analysisPage("a@b.c", "x"),
              "https://example.org/views/cognara.html?useClose&email=a%40b.c&password=x&clientId=0f8e-3c2a")
        << "the page knows the device as the log-in does";
}

TEST(HostSettings, NamesAMalformedSetting) {
    for (const auto& [line, named] : {
             std::pair{"", "LEADERBOARD_HOME is missing"},
             {"LEADERBOARD_HOME = http://c.example.org/", "LEADERBOARD_HOME must be"},
             {"LEADERBOARD_HOME = http://localhost.example.org/", "LEADERBOARD_HOME must be"},
             {"LEADERBOARD_HOME = https://c.example.org/scores", "LEADERBOARD_HOME must end"},
             {"LEADERBORD_HOME = https://c.example.org/", "LEADERBORD_HOME is not"},
             {"GUIDE_PAGE = https://c.example.org/", "GUIDE_PAGE is set twice"},
             {"ADMIN_PIN 1234", "line 8"},
         }) {
        EXPECT_THAT([&] { load(ALL_BUT_ONE + line); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(named)));
    }
}

}  // namespace
}  // namespace velko
