#include "host/system/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace velko::host {

// The desktop forgets the request when our connection to the bus closes, so the answer is not needed.
void keepScreenAwake() {
    constexpr const char* SCREEN_SAVER = "org.freedesktop.ScreenSaver";
    auto request =
        QDBusMessage::createMethodCall(SCREEN_SAVER, "/org/freedesktop/ScreenSaver", SCREEN_SAVER, "Inhibit");
    request << QString("velkoQz") << QString("Training");
    QDBusConnection::sessionBus().send(request);
}

}  // namespace velko::host
