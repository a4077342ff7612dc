#pragma once

#include <filesystem>

#include "engine/ports/SecretStore.h"
#include "host/secrets/Secrets.h"

namespace velko::host {

/// Secrets in a file of the storage folder that only the user can read, encrypted with a key that is derived
/// from the machine's id. That protects a copy of the folder; it does not keep the user's own programs out.
/// A damaged file, or one from another machine, holds nothing.
class SecretFile : public SecretStore {
public:
    explicit SecretFile(const std::filesystem::path& storage);

    std::optional<std::string> read(const std::string& item) override;
    void write(const std::string& item, const std::string& secret) override;
    void remove(const std::string& item) override;

protected:
    /// Called after every change. Where the file cannot be written, the secrets last for this run only.
    virtual void save();

    const std::filesystem::path _file;
    Secrets _secrets;
};

}  // namespace velko::host
