#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velko {

/// Where the cloud is. docs/settings.md names the setting behind each address.
struct Hosts {
    // A function's name follows these directly.
    std::string functionsV2Home;
    std::string functionsHome;
    std::string leaderboardHome;

    std::string bpiData;
    std::string guidePage;
    std::string supportPage;
    std::string cognaraPage;

    /// Where the embedded back end leaves the messages that a cloud would mail; empty for a cloud.
    std::filesystem::path outbox;

    /// For a back end that serves everything below one address, which ends in "/".
    static Hosts at(const std::string& baseUrl);
    /// For the embedded back end, which keeps its files in the storage folder.
    static Hosts embedded(const std::string& baseUrl, const std::filesystem::path& storageFolder);
};

/// The settings of an installation, from hosts.conf in the storage folder.
struct HostSettings {
    /// Empty where the embedded back end is to stand in for the cloud.
    std::optional<Hosts> hosts;
    /// For the embedded back end.
    std::string adminId;
    std::string adminPin;

    /// Without a file nothing is set. Throws a `DataError` that names a malformed setting.
    static HostSettings load(const std::filesystem::path& storageFolder);
};

}  // namespace velko
