/*
 * Wraps libsodium for two kinds of secret: passwords, which get a slow salted hash, and random
 * tokens, which get a fast digest that is the same each time and so can be looked up. Each
 * function that calls the library directly starts it first, so callers need no set-up.
 */
#include "backend/Secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace velko::backend {
namespace {

// The smallest Argon2id setting that OWASP recommends: the back end shares a process with the games.
constexpr size_t HASH_MEMORY_BYTES = 19 << 20;
constexpr unsigned HASH_PASSES = 2;
constexpr size_t TOKEN_BYTES = 16;

void startSodium() {
    // A repeated call returns 1 and does nothing, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The library also writes a closing NUL, hence the size plus one; it lands on the string's own
    // terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string hashPassword(const std::string& password, HashCost cost) {
    startSodium();
    const bool cheap = cost == HashCost::cheap;
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : HASH_PASSES,
                                   cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : HASH_MEMORY_BYTES) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    // The hash is text ended by NUL, and the conversion stops there, leaving out the padding of
    // the array.
    return hash.data();
}

bool matchesHash(const std::string& password, const std::string& hash) {
    startSodium();
    // Cost and salt are read from the hash itself, so full and cheap ones are checked alike. A
    // malformed hash gives false, just as a wrong password does.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomToken() {
    startSodium();
    std::array<unsigned char, TOKEN_BYTES> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string digest(const std::string& token) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return toHex(hash);
}

bool sameSecret(const std::string& a, const std::string& b) {
    const std::string first = digest(a);
    const std::string second = digest(b);
    // sodium_memcmp needs equal lengths, which the digests have whatever the lengths of the two
    // texts.
    return sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace velko::backend
