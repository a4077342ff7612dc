#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "host/secrets/SecretFile.h"

namespace velko::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* FILE_NAME = "secrets.bin";

TEST(SecretFileTest, KeepsSecretsEncryptedAndPrivateAcrossRuns) {
    const TemporaryFolder storage;
    SecretFile first(storage.path());
    first.write("password", "honey 꿀 pot");
    first.write("other", "gone");
    first.remove("other");

    SecretFile second(storage.path());
    EXPECT_EQ(second.read("password"), "honey 꿀 pot");
    EXPECT_EQ(second.read("other"), std::nullopt);
    EXPECT_THAT(storage.read(FILE_NAME), testing::Not(testing::HasSubstr("honey")));
    EXPECT_EQ(fs::status(storage.path() / FILE_NAME).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SecretFileTest, ADamagedFileHoldsNothingAndCanBeWrittenAgain) {
    const TemporaryFolder storage;
    SecretFile(storage.path()).write("password", "honey");
    std::string altered = storage.read(FILE_NAME);
    altered.back() ^= 1;

    for (const std::string& damaged : {altered, altered.substr(0, 30), std::string()}) {
        storage.write(FILE_NAME, damaged);
        SecretFile secrets(storage.path());
        EXPECT_EQ(secrets.read("password"), std::nullopt);
        secrets.write("password", "new");
        EXPECT_EQ(SecretFile(storage.path()).read("password"), "new");
    }
}

}  // namespace
}  // namespace velko::host
