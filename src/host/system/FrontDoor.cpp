#include "host/system/FrontDoor.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <thread>

#include "host/QtRuntime.h"
#include "host/QuietQt.h"

namespace velko::host {
namespace {

using Clock = std::chrono::steady_clock;

const QByteArray REQUEST = "front\n";
const QByteArray ANSWER = "shown\n";
/// More than any request, so that a caller who sends something else is cut off.
constexpr qint64 LONGEST_LINE = 64;
constexpr auto RETRY_TIME = std::chrono::milliseconds(100);

/// In the user's own runtime folder, named after the storage folder: the path of that folder itself may be
/// too long for a socket.
QString doorName(const std::filesystem::path& storage) {
    QString runtime;
    {
        // Without XDG_RUNTIME_DIR Qt makes a folder of the user's own in the temporary one, and says so.
        const QuietQt quiet;
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    if (runtime.isEmpty()) return {};
    std::error_code ignored;
    const std::string folder = std::filesystem::weakly_canonical(storage, ignored).string();
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha256).toHex();
    return runtime + "/velkoqz-" + QString::fromLatin1(digest.left(16));
}

}  // namespace

FrontDoor::FrontDoor(const std::filesystem::path& storage, std::function<void()> onCall)
    : _onCall(std::move(onCall)) {
    const QString name = doorName(storage);
    if (name.isEmpty()) return;
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever held the folder before us is gone, and a crashed copy leaves its socket behind.
    QLocalServer::removeServer(name);
    if (!_server->listen(name)) {
        _server.reset();
        return;
    }
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* caller = _server->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
                if (!caller->canReadLine() && caller->bytesAvailable() < LONGEST_LINE) return;
                if (caller->readLine(LONGEST_LINE) == REQUEST) {
                    _onCall();
                    caller->write(ANSWER);
                }
                caller->disconnectFromServer();
            });
        }
    });
}

FrontDoor::~FrontDoor() = default;

bool FrontDoor::isOpen() const {
    return _server != nullptr;
}

bool callFirstCopy(const std::filesystem::path& storage, std::chrono::milliseconds patience) {
    const QtRuntime runtime;
    const QString name = doorName(storage);
    if (name.isEmpty()) return false;
    const auto deadline = Clock::now() + patience;
    const auto msLeft = [&] {
        return static_cast<int>(std::max<std::int64_t>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
    };
    QLocalSocket door;
    // The first copy takes the folder before it opens its door, so it may still be on its way.
    for (door.connectToServer(name); !door.waitForConnected(msLeft()); door.connectToServer(name)) {
        if (msLeft() == 0) return false;
        std::this_thread::sleep_for(std::min(RETRY_TIME, std::chrono::milliseconds(msLeft())));
    }
    door.write(REQUEST);
    if (!door.waitForBytesWritten(msLeft())) return false;
    while (!door.canReadLine()) {
        if (!door.waitForReadyRead(msLeft())) return false;
    }
    return door.readLine(LONGEST_LINE) == ANSWER;
}

}  // namespace velko::host
