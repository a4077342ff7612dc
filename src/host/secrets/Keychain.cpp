/*
 * Keeps the secrets in memory in step with a keychain entry named after the storage path. The
 * constructor asks the keychain only where the base class found no file; each later change reaches
 * `save` through the base class's `write` and `remove`.
 */
#include "host/secrets/Keychain.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include "engine/Time.h"

namespace velko::host {
namespace {

constexpr const char* SERVICE = "xyz.velko.qz";
constexpr auto PATIENCE = 3s;

/// The job deletes itself when it has finished.
template <class KeychainJob>
KeychainJob* makeJob(const std::string& entry) {
    KeychainJob* job = std::make_unique<KeychainJob>(SERVICE).release();
    job->setKey(QString::fromStdString(entry));
    return job;
}

}  // namespace

Keychain::Keychain(const std::filesystem::path& storage)
    : SecretFile(storage),
      _entry(std::filesystem::weakly_canonical(storage)),
      _receiver(std::make_unique<QObject>()) {
    if (!std::filesystem::exists(_file)) fetch();
}

Keychain::~Keychain() = default;

void Keychain::fetch() {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(_entry);
    // An answer that comes late, after the user has unlocked the keychain, still counts.
    QObject::connect(job, &QKeychain::Job::finished, _receiver.get(), [this, job] {
        // A late answer must not overwrite a secret that has been changed since.
        if (_changes == 0) _secrets = unpack(job->textData().toStdString());
    });
    QEventLoop waiting;
    QObject::connect(job, &QKeychain::Job::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(PATIENCE, &waiting, &QEventLoop::quit);
    job->start();
    waiting.exec();
}

void Keychain::save() {
    SecretFile::save();
    auto* job = makeJob<QKeychain::WritePasswordJob>(_entry);
    job->setTextData(QString::fromStdString(pack(_secrets)));
    // Each save takes its own number. After two quick saves the first answer carries 1 while
    // `_changes` is 2, so the file stays until the second is stored.
    QObject::connect(job, &QKeychain::Job::finished, _receiver.get(), [this, job, change = ++_changes] {
        std::error_code harmless;
        if (job->error() == QKeychain::NoError && change == _changes)
            std::filesystem::remove(_file, harmless);
    });
    job->start();
}

}  // namespace velko::host
