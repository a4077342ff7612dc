/*
 * Declares an interface for secrets kept as text under item names, where `read` can answer with no
 * value.
 */
#pragma once

#include <optional>
#include <string>

namespace velko {

/// The encrypted local store.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::optional<std::string> read(const std::string& item) = 0;
    virtual void write(const std::string& item, const std::string& secret) = 0;
    virtual void remove(const std::string& item) = 0;
};

}  // namespace velko
