/*
 * Checks a SecretFile by what it leaves on disk: one object must read what another wrote, and the
 * stored bytes must yield neither the text nor to a key made from the machine's id. Folders keeps
 * the storage and the key apart, and each open() makes a new object, so that what it reads has
 * come from the files. Two helpers use libsodium to build and to try a file of nonce,
 * authentication tag and ciphertext, with a key hashed from the machine's id.
 */
#include <gmock/gmock.h>
#include <sodium.h>

#include <QByteArray>
#include <QSysInfo>

#include "TemporaryFolder.h"
#include "host/secrets/SecretFile.h"

namespace velko::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* FILE_NAME = "secrets.bin";
constexpr const char* KEY_FILE_NAME = "secret.key";

/// The storage folder, and apart from it the folder of the user's key.
struct Folders {
    TemporaryFolder storage;
    TemporaryFolder home;
    // Must stay below home, which it is made from, as members are initialised in order of
    // declaration. Nothing here creates this folder; the SecretFile has to.
    fs::path keys = home.path() / "config" / "velkoqz";

    SecretFile open() const { return SecretFile(storage.path(), keys); }
};

/// A file as earlier versions sealed it, with a key from the machine's id alone.
std::string sealedByTheMachineAlone(const std::string& plain) {
    std::string machine = QSysInfo::machineUniqueId().toStdString();
    // The nonce takes 24 bytes and the tag 16, so 24 bytes of JSON become a file of 64.
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    unsigned char key[crypto_secretbox_KEYBYTES];
    // The nonce is the key of this hash, so it has to be filled before, and two files of one
    // machine get different keys.
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(machine.data()),
                       machine.size(), nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce, key);
    return sealed;
}

bool opensByTheMachineAlone(std::string sealed) {
    std::string machine = QSysInfo::machineUniqueId().toStdString();
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(machine.data()),
                       machine.size(), nonce, crypto_secretbox_NONCEBYTES);
    // Expects at least 40 bytes, a nonce and a tag; with fewer the unsigned difference would wrap
    // round.
    std::string plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    // Gives 0 only if the tag fits the key and the ciphertext, so a wrong key is told from a right
    // one without looking at the text.
    return crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                      nonce + crypto_secretbox_NONCEBYTES,
                                      sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key) == 0;
}

TEST(SecretFileTest, KeepsSecretsEncryptedAndPrivateAcrossRuns) {
    const Folders folders;
    SecretFile first = folders.open();
    first.write("password", "honey 꿀 pot");
    first.write("other", "gone");
    first.remove("other");

    // The first object still exists, so its changes must have reached the disk by themselves, not
    // in its destructor.
    SecretFile second = folders.open();
    EXPECT_EQ(second.read("password"), "honey 꿀 pot");
    EXPECT_EQ(second.read("other"), std::nullopt);
    EXPECT_THAT(folders.storage.read(FILE_NAME), testing::Not(testing::HasSubstr("honey")));
    constexpr auto PRIVATE = fs::perms::owner_read | fs::perms::owner_write;
    // Compared as a whole: a single bit for the group or for others would fail.
    EXPECT_EQ(fs::status(folders.storage.path() / FILE_NAME).permissions(), PRIVATE);
    EXPECT_EQ(fs::status(folders.keys / KEY_FILE_NAME).permissions(), PRIVATE);
    EXPECT_EQ(fs::file_size(folders.keys / KEY_FILE_NAME), 32u);
}

TEST(SecretFileTest, ADamagedFileHoldsNothingAndCanBeWrittenAgain) {
    const Folders folders;
    folders.open().write("password", "honey");
    std::string altered = folders.storage.read(FILE_NAME);
    // One flipped bit leaves the length as it was, so only a check of the content can notice it.
    altered.back() ^= 1;

    // Besides the altered file, one cut to 30 bytes, too short for a nonce and a tag together, and
    // an empty one.
    for (const std::string& damaged : {altered, altered.substr(0, 30), std::string()}) {
        folders.storage.write(FILE_NAME, damaged);
        SecretFile secrets = folders.open();
        EXPECT_EQ(secrets.read("password"), std::nullopt);
        secrets.write("password", "new");
        EXPECT_EQ(folders.open().read("password"), "new");
    }
}

// The machine's id is readable by every user of the machine, so it no longer suffices.
TEST(SecretFileTest, NeitherACopyOfTheStorageFolderNorTheMachinesIdOpensTheFile) {
    const Folders folders;
    folders.open().write("password", "honey");
    const std::string sealed = folders.storage.read(FILE_NAME);
    EXPECT_FALSE(opensByTheMachineAlone(sealed));

    const Folders another;
    // Both run on one machine and so share its id; what differs is the home folder, and with it
    // the key.
    another.storage.write(FILE_NAME, sealed);
    EXPECT_EQ(another.open().read("password"), std::nullopt);
}

TEST(SecretFileTest, AFileOfAnEarlierVersionOpensOnceAndIsSealedAnew) {
    const Folders folders;
    folders.storage.write(FILE_NAME, sealedByTheMachineAlone(R"({"password":"old honey"})"));
    EXPECT_EQ(folders.open().read("password"), "old honey");

    // The one open() above must have rewritten the file: the machine's key no longer fits it, yet
    // the secret is still read below.
    const std::string resealed = folders.storage.read(FILE_NAME);
    EXPECT_FALSE(opensByTheMachineAlone(resealed));
    EXPECT_EQ(folders.open().read("password"), "old honey");
}

}  // namespace
}  // namespace velko::host
