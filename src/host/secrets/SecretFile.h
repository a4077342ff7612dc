#pragma once

#include <filesystem>

#include "engine/ports/SecretStore.h"
#include "host/secrets/Secrets.h"

namespace velko::host {

/// Secrets in a file of the storage folder that only the user can read, encrypted with a key that is derived
/// from the machine's id and from a random key of the user's own, which is kept in another folder. So neither
/// a copy of the storage folder nor the machine's id opens it; the user's own programs can.
/// A damaged file, or one from another machine or user, holds nothing. A file sealed by the machine's id
/// alone, as earlier versions did, is opened once and sealed anew.
class SecretFile : public SecretStore {
public:
    /// `keyFolder` holds the user's key, which is made there when missing.
    explicit SecretFile(const std::filesystem::path& storage,
                        const std::filesystem::path& keyFolder = userKeyFolder());

    /// $XDG_CONFIG_HOME/velkoqz, by default ~/.config/velkoqz.
    static std::filesystem::path userKeyFolder();

    std::optional<std::string> read(const std::string& item) override;
    void write(const std::string& item, const std::string& secret) override;
    void remove(const std::string& item) override;

protected:
    /// Called after every change. Where the file cannot be written, the secrets last for this run only.
    virtual void save();

    const std::filesystem::path _file;
    Secrets _secrets;

private:
    /// Empty where it can neither be read nor made; then nothing is written to the file.
    std::string _userKey;
};

}  // namespace velko::host
