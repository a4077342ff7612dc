#pragma once

#include <memory>

class QSocketNotifier;

namespace velko::host {

/// While it lives, SIGTERM, SIGINT and SIGHUP end the application's event loop rather than the process, so
/// that everything is put away in order. The same signal a second time ends the process at once.
class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();

private:
    std::unique_ptr<QSocketNotifier> _notifier;
};

}  // namespace velko::host
