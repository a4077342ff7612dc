#include "host/QtRuntime.h"

#include <QApplication>
#include <array>
#include <clocale>

#include "host/HostError.h"
#include "host/QuietQt.h"

namespace velko::host {
namespace {

/// Qt takes the first that works. With the offscreen one last, it never gives up and aborts.
QByteArray platformsToTry() {
    QByteArrayList platforms;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) platforms << qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) platforms << "xcb";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) platforms << "wayland";
    return (platforms << "offscreen").join(';');
}

std::shared_ptr<QApplication> startApplication() {
    // Qt goes on using the arguments.
    static QByteArrayList words;
    static std::array<char*, 4> arguments;
    static int count;
    words = {"velkoqz", "-platform", platformsToTry()};
    arguments = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    count = static_cast<int>(words.size());

    // The web view needs this, and is loaded too late to ask for it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QuietQt quiet;
    auto application = std::make_shared<QApplication>(count, arguments.data());
    // Qt adopts the user's locale, but numbers in data files are always written with a point.
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

}  // namespace

QtRuntime::QtRuntime(Display display) {
    static std::weak_ptr<QApplication> running;
    _application = running.lock();
    if (!_application) running = _application = startApplication();
    if (display == Display::required && QGuiApplication::platformName() == "offscreen") {
        throw HostError("cannot open a display; start from a desktop session, or check DISPLAY");
    }
}

}  // namespace velko::host
