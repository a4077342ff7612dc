#include "host/system/DesktopSession.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QIcon>

namespace velko::host {
namespace {

/// Of the program, its desktop entry and its icon.
constexpr const char* NAME = "velkoqz";

// The desktop forgets the request when our connection to the bus closes, so the answer is not needed.
void keepScreenAwake() {
    constexpr const char* SCREEN_SAVER = "org.freedesktop.ScreenSaver";
    auto request =
        QDBusMessage::createMethodCall(SCREEN_SAVER, "/org/freedesktop/ScreenSaver", SCREEN_SAVER, "Inhibit");
    request << QString(NAME) << QString("Training");
    QDBusConnection::sessionBus().send(request);
}

}  // namespace

void joinDesktopSession() {
    QGuiApplication::setApplicationName(NAME);
    QGuiApplication::setDesktopFileName(NAME);
    QGuiApplication::setWindowIcon(QIcon(":/velkoqz.svg"));
    keepScreenAwake();
}

}  // namespace velko::host
