/*
 * Holds secrets in a map in memory and mirrors them to one encrypted file. The constructor obtains
 * the user's key, then opens the file with it, or else with the machine's id alone, in which case
 * the file is sealed anew. Reads are answered from the map; `write` and `remove` change it and
 * call the virtual `save`, which packs and seals the whole map again.
 */
#include "host/secrets/SecretFile.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <array>
#include <optional>
#include <stdexcept>

namespace velko::host {
namespace {

constexpr const char* FILE_NAME = "secrets.bin";
constexpr const char* KEY_FILE_NAME = "secret.key";
constexpr std::size_t USER_KEY_SIZE = 32;

// The file is a random nonce and the sealed text. The nonce salts the key too.
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// A nonce of 24 bytes and a tag of 16 add 40, so a text of 100 bytes makes a file of 140.
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// `userKey` is empty for the files of earlier versions, which the machine's id alone opens.
Key deriveKey(const unsigned char* nonce, const std::string& userKey) {
    std::string secret = QSysInfo::machineUniqueId().toStdString() + userKey;
    Key key;
    // The nonce goes in as the hash's key, so the same secret yields another encryption key for
    // each file written.
    crypto_generichash(key.data(), key.size(), bytes(secret), secret.size(), nonce, NONCE_SIZE);
    // Unlike a plain memset, this is not optimised away just before the string dies.
    sodium_memzero(secret.data(), secret.size());
    return key;
}

std::string seal(std::string plain, const std::string& userKey) {
    std::string sealed(plain.size() + OVERHEAD, '\0');
    unsigned char* nonce = bytes(sealed);
    // The nonce must be in place before `deriveKey` reads it below.
    randombytes_buf(nonce, NONCE_SIZE);
    crypto_secretbox_easy(nonce + NONCE_SIZE, bytes(plain), plain.size(), nonce,
                          deriveKey(nonce, userKey).data());
    return sealed;
}

std::optional<std::string> unseal(std::string sealed, const std::string& userKey) {
    // Anything shorter would make the subtraction below wrap around to a huge size.
    if (sealed.size() < OVERHEAD) return std::nullopt;
    std::string plain(sealed.size() - OVERHEAD, '\0');
    const unsigned char* nonce = bytes(sealed);
    const int forged =
        crypto_secretbox_open_easy(bytes(plain), nonce + NONCE_SIZE, sealed.size() - NONCE_SIZE, nonce,
                                   deriveKey(nonce, userKey).data());
    // The tag fails to match for a wrong key as well as for altered bytes, so a caller may go on
    // to try another key.
    return forged ? std::nullopt : std::optional(plain);
}

std::string readKey(const std::filesystem::path& file) {
    std::string key(USER_KEY_SIZE, '\0');
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const auto length = ::read(descriptor, key.data(), key.size());
    ::close(descriptor);
    // A file cut short counts as no key.
    return length == static_cast<ssize_t>(key.size()) ? key : std::string();
}

/// Made in one step, private from the start, and never replaced: another copy may be making it just now.
std::string userKeyIn(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / KEY_FILE_NAME;
    if (std::string key = readKey(file); !key.empty()) return key;
    std::error_code error;
    // True only if the folder was created here, so one that already existed keeps its permissions.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    std::string key(USER_KEY_SIZE, '\0');
    randombytes_buf(bytes(key), key.size());
    const std::filesystem::path made = file.string() + ".new-" + std::to_string(::getpid());
    const int descriptor = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return {};
    // The bytes reach the disk before the key gets its final name, so a crash cannot leave that
    // name on an incomplete key.
    const bool written = ::write(descriptor, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                         ::fsync(descriptor) == 0;
    ::close(descriptor);
    // Unlike a rename, `link` fails where the name is taken. Of two processes that get here
    // together one places its key, and the other reads that one below.
    const bool placed = written && ::link(made.c_str(), file.c_str()) == 0;
    std::filesystem::remove(made, error);
    return placed ? key : readKey(file);
}

}  // namespace

SecretFile::SecretFile(const std::filesystem::path& storage, const std::filesystem::path& keyFolder)
    : _file(storage / FILE_NAME) {
    // Must come before any other call to the library. It returns 1 when already started, so only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the encryption library could not start");
    _userKey = userKeyIn(keyFolder);
    if (_userKey.empty()) qWarning("velkoqz: no key could be kept in %s", keyFolder.c_str());
    QFile file(_file);
    if (!file.open(QIODevice::ReadOnly)) return;
    const std::string sealed = file.readAll().toStdString();
    if (const auto plain = _userKey.empty() ? std::nullopt : unseal(sealed, _userKey)) {
        _secrets = unpack(*plain);
    } else if (const auto old = unseal(sealed, {})) {
        _secrets = unpack(*old);
        // The file's own, while a store made on it is not made yet.
        SecretFile::save();
    }
}

std::filesystem::path SecretFile::userKeyFolder() {
    return std::filesystem::path(
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) /
           "velkoqz";
}

std::optional<std::string> SecretFile::read(const std::string& item) {
    const auto found = _secrets.find(item);
    return found == _secrets.end() ? std::nullopt : std::optional(found->second);
}

void SecretFile::write(const std::string& item, const std::string& secret) {
    // Spares a new file, and in a derived class whatever else its `save` does, when nothing
    // changes.
    if (read(item) == secret) return;
    _secrets[item] = secret;
    save();
}

void SecretFile::remove(const std::string& item) {
    _secrets.erase(item);
    save();
}

void SecretFile::save() {
    // Without a key nothing is written here, and changes live on only in memory.
    if (_userKey.empty()) return;
    // Writes to a temporary file that replaces the old one at `commit`, so a failure on the way
    // leaves the old secrets intact. Permissions are narrowed before any content goes in.
    QSaveFile file(QString::fromStdString(_file));
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(QByteArray::fromStdString(seal(pack(_secrets), _userKey))) >= 0 && file.commit();
    if (!saved) qWarning("velkoqz: %s could not be written", _file.c_str());
}

}  // namespace velko::host
