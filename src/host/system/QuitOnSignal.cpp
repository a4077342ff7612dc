#include "host/system/QuitOnSignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace velko::host {
namespace {

/// A signal handler may do next to nothing, but it may write here; the event loop does the rest.
int wakeUp = -1;

void handleSignalsWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitOnSignal::QuitOnSignal() {
    wakeUp = eventfd(0, EFD_CLOEXEC);
    _notifier = std::make_unique<QSocketNotifier>(wakeUp, QSocketNotifier::Read);
    QObject::connect(_notifier.get(), &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    handleSignalsWith([](int) { eventfd_write(wakeUp, 1); });
}

QuitOnSignal::~QuitOnSignal() {
    handleSignalsWith(SIG_DFL);
    _notifier.reset();
    close(wakeUp);
}

}  // namespace velko::host
