#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/model/Reference.h"
#include "app/model/User.h"

namespace velko {

/// What the application remembers between starts, apart from the records and the password.
struct Settings {
    struct BpiData {
        References games;
        WallTime timestamp;  ///< of the download
    };

    std::string clientId;  ///< a random UUID, made at the first start
    std::string deviceId;  ///< a copy of it
    std::optional<User> user;
    std::string email;      ///< of the user who was stored last
    int numberOfPlays = 0;  ///< counts the showings of the coach marks
    std::optional<BpiData> bpiData;
    /// The password of a record that an earlier installation stored with it; never written back.
    std::optional<std::string> strayPassword;
    /// The index of each badge type's next picture.
    std::map<BadgeType, int> cards;
};

/// The settings as a JSON file in the storage folder: change them through `->`, then `flush`.
class SettingsStore {
public:
    /// A file that cannot be understood is set aside, and the settings start afresh.
    explicit SettingsStore(const std::filesystem::path& folder);

    Settings* operator->() { return &_settings; }
    const Settings* operator->() const { return &_settings; }

    /// Replaces the file in one step. If that fails, the file stays as it was and the application goes on.
    void flush() const;

private:
    std::filesystem::path _file;
    Settings _settings;
    bool _mayWrite = true;  ///< false while a damaged file could not be moved out of the way
};

}  // namespace velko
