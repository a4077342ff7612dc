/*
 * Speaks to the desktop over the session bus. On a normal start it sets the application's name and
 * icon and sends the request to stay awake without waiting. When the start has failed, it sends a
 * notification instead and waits for the answer.
 */
#include "host/system/DesktopSession.h"

#include <unistd.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QIcon>
#include <QVariantMap>

#include "host/QtRuntime.h"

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

constexpr int ANSWER_TIME_MS = 1000;

}  // namespace

void notifyFailureToStart(const std::string& reason) {
    if (isatty(STDERR_FILENO)) return;
    const QtRuntime runtime;
    constexpr const char* NOTIFICATIONS = "org.freedesktop.Notifications";
    auto notice = QDBusMessage::createMethodCall(NOTIFICATIONS, "/org/freedesktop/Notifications",
                                                 NOTIFICATIONS, "Notify");
    // `Notify` expects an unsigned id and a signed timeout. Typed variables put the right D-Bus
    // types into the message, where a bare 0 would go out as signed.
    const uint replacesNone = 0;
    const int defaultTimeout = -1;
    notice << QString("velkoQz") << replacesNone << QString(NAME) << QString("velkoQz could not start")
           << QString::fromStdString(reason) << QStringList() << QVariantMap() << defaultTimeout;
    // Blocks until the desktop answers or 1000 ms have passed, since a message that is only queued
    // could be lost if the process ended.
    QDBusConnection::sessionBus().call(notice, QDBus::Block, ANSWER_TIME_MS);
}

void joinDesktopSession() {
    QGuiApplication::setApplicationName(NAME);
    QGuiApplication::setDesktopFileName(NAME);
    QGuiApplication::setWindowIcon(QIcon(":/velkoqz.svg"));
    keepScreenAwake();
}

}  // namespace velko::host
