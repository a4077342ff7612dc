#pragma once

#include <string>

namespace velko::backend {

enum class HashCost { full, cheap };

/// A salted Argon2id hash that carries its own parameters.
std::string hashPassword(const std::string& password, HashCost cost);
bool matchesHash(const std::string& password, const std::string& hash);

/// 128 random bits as hexadecimal digits.
std::string randomToken();
/// What is stored in a token's place, as hexadecimal digits.
std::string digest(const std::string& token);
/// Compares in a time that tells nothing of either text.
bool sameSecret(const std::string& a, const std::string& b);

}  // namespace velko::backend
