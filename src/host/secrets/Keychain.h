#pragma once

#include <memory>

#include "host/secrets/SecretFile.h"

class QObject;

namespace velko::host {

/// Secrets in the system keychain, one entry for each storage folder. A keychain may be absent, locked or
/// slow, so a change goes to the secret file first, and the file is deleted once the keychain has taken it.
/// While the file exists it is the newer of the two.
class Keychain final : public SecretFile {
public:
    /// May run the event loop for a few seconds while the keychain answers; nothing waits for it after that.
    explicit Keychain(const std::filesystem::path& storage);
    ~Keychain() override;

private:
    void fetch();
    void save() override;

    std::string _entry;
    int _changes = 0;
    /// Receives the keychain's answers, so that none comes after this object is gone.
    std::unique_ptr<QObject> _receiver;
};

}  // namespace velko::host
