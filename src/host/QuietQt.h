#pragma once

#include <QString>
#include <cstdio>

namespace velko::host {

/// Holds back Qt's warnings while it lives, around an attempt whose failure we report in our own words.
class QuietQt {
public:
    QuietQt() = default;
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;
    ~QuietQt() { qInstallMessageHandler(_previous); }

private:
    static void passFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    }

    QtMessageHandler _previous = qInstallMessageHandler(passFatal);
};

}  // namespace velko::host
