#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "backend/Database.h"

namespace velko::backend {

/// Thrown for a request that cannot be granted; the caller is told "fail".
struct Refusal {};

/// Thrown for a request that comes too soon after failed guesses; the caller is told to come back later.
struct Held {
    std::chrono::seconds wait;
};

/// Throws a Refusal unless the condition holds.
void require(bool condition);

/// The day that a "YYYYMMDD" text names, if it names one.
std::optional<std::chrono::sys_days> parseDate(const std::string& text);

bool isStrongPassword(const std::string& password);

/// Reads the members of a request object. A member that is missing, of another type or out of its range
/// throws a Refusal.
class Fields {
public:
    explicit Fields(const Json& object);

    bool has(const char* key) const;

    std::string text(const char* key) const;
    int64_t integer(const char* key, int64_t least = 0) const;
    /// Milliseconds since the epoch.
    int64_t time(const char* key) const;
    std::string date(const char* key) const;
    Fields object(const char* key) const;
    std::vector<Fields> list(const char* key) const;

    std::string newEmail() const;
    std::string newPassword() const;
    std::string newNickname() const;

    int64_t integerWithin(const char* key, int64_t least, int64_t most) const;

private:
    const Json& member(const char* key) const;

    const Json& _object;
};

}  // namespace velko::backend
