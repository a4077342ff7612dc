#include "host/secrets/SecretFile.h"

#include <sodium.h>

#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <array>
#include <stdexcept>

namespace velko::host {
namespace {

constexpr const char* FILE_NAME = "secrets.bin";

// The file is a random nonce and the sealed text. The nonce salts the key too.
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Key deriveKey(const unsigned char* nonce) {
    std::string machine = QSysInfo::machineUniqueId().toStdString();
    Key key;
    crypto_generichash(key.data(), key.size(), bytes(machine), machine.size(), nonce, NONCE_SIZE);
    return key;
}

std::string seal(std::string plain) {
    std::string sealed(plain.size() + OVERHEAD, '\0');
    unsigned char* nonce = bytes(sealed);
    randombytes_buf(nonce, NONCE_SIZE);
    crypto_secretbox_easy(nonce + NONCE_SIZE, bytes(plain), plain.size(), nonce, deriveKey(nonce).data());
    return sealed;
}

std::string unseal(std::string sealed) {
    if (sealed.size() < OVERHEAD) return {};
    std::string plain(sealed.size() - OVERHEAD, '\0');
    const unsigned char* nonce = bytes(sealed);
    const int forged = crypto_secretbox_open_easy(bytes(plain), nonce + NONCE_SIZE,
                                                  sealed.size() - NONCE_SIZE, nonce, deriveKey(nonce).data());
    return forged ? std::string() : plain;
}

}  // namespace

SecretFile::SecretFile(const std::filesystem::path& storage) : _file(storage / FILE_NAME) {
    if (sodium_init() < 0) throw std::runtime_error("the encryption library could not start");
    QFile file(_file);
    if (file.open(QIODevice::ReadOnly)) _secrets = unpack(unseal(file.readAll().toStdString()));
}

std::optional<std::string> SecretFile::read(const std::string& item) {
    const auto found = _secrets.find(item);
    return found == _secrets.end() ? std::nullopt : std::optional(found->second);
}

void SecretFile::write(const std::string& item, const std::string& secret) {
    if (read(item) == secret) return;
    _secrets[item] = secret;
    save();
}

void SecretFile::remove(const std::string& item) {
    _secrets.erase(item);
    save();
}

void SecretFile::save() {
    QSaveFile file(QString::fromStdString(_file));
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(QByteArray::fromStdString(seal(pack(_secrets)))) >= 0 && file.commit();
    if (!saved) qWarning("velkoqz: %s could not be written", _file.c_str());
}

}  // namespace velko::host
