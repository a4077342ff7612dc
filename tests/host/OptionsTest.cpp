/*
 * Checks how the command line is turned into Options and how the environment decides the default
 * storage folder.
 */
#include <gmock/gmock.h>

#include "host/system/Folders.h"
#include "host/system/Options.h"

namespace velko::host {
namespace {

using Arguments = std::vector<std::string>;

TEST(OptionsTest, ReadsEveryOption) {
    const auto options =
        Options::parse(Arguments{"--size", "2400x1080", "--fullscreen", "--storage", "my data"});
    EXPECT_EQ(options.windowSize, (PixelSize{2400, 1080}));
    EXPECT_EQ(options.storage, "my data");
    EXPECT_TRUE(options.fullScreen);
    EXPECT_FALSE(options.help);
}

TEST(OptionsTest, AnErrorNamesTheOption) {
    // The option at fault stands first in each case, because its name is looked for in the
    // message. The last width does not fit in 32 bits.
    const std::vector<Arguments> cases{
        {"--sise"},           {"--storage"},          {"--storage", ""},
        {"--size", "1280"},   {"--size", "1280x"},    {"--size", "0x0"},
        {"--size", "-1x720"}, {"--size", "800x600x"}, {"--size", "99999999999x720"}};
    for (const Arguments& arguments : cases) {
        EXPECT_THAT([&] { Options::parse(arguments); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(arguments[0])));
    }
}

TEST(OptionsTest, TheDefaultStorageFollowsTheXdgConvention) {
    setenv("HOME", "/home/kim", true);
    setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(defaultStorageFolder(), "/data/velkoqz");
    // The XDG rules accept only absolute paths, so this one is passed over and the folder under
    // HOME is taken.
    setenv("XDG_DATA_HOME", "relative", true);
    EXPECT_EQ(defaultStorageFolder(), "/home/kim/.local/share/velkoqz");
}

}  // namespace
}  // namespace velko::host
