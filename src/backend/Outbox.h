#pragma once

#include <filesystem>
#include <string>

namespace velko::backend {

/// Stands in for a mail service: a folder, private to the user, with the latest message to each account.
class Outbox {
public:
    /// The server's address changes at each start, so the links in waiting messages are pointed at `baseUrl`.
    Outbox(std::filesystem::path folder, const std::string& baseUrl);

    void put(int64_t account, const std::string& message);
    void discard(int64_t account);

private:
    std::filesystem::path fileOf(int64_t account) const;

    std::filesystem::path _folder;
};

}  // namespace velko::backend
