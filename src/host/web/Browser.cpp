#include "host/web/Browser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>

#include "engine/Engine.h"
#include "host/net/Address.h"
#include "host/system/Folders.h"
#include "host/web/PageModule.h"
#include "host/window/StageLayout.h"

namespace velko::host {
namespace {

/// Null when it cannot be loaded. Once loaded, it stays.
const PageModule* loadModule() {
    // The engine's sandbox refuses to run as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLibrary library(QString::fromStdString(moduleFolder() / PAGE_MODULE_FILE));
    const QFunctionPointer symbol = library.resolve(PAGE_MODULE_SYMBOL);
    if (!symbol) qWarning("velkoqz: web pages cannot be shown: %s", qUtf8Printable(library.errorString()));
    return reinterpret_cast<const PageModule*>(symbol);
}

}  // namespace

Browser::Browser(QWindow& window, std::string language) : _window(window), _language(std::move(language)) {
    _window.installEventFilter(this);
}

Browser::~Browser() {
    _page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Browser::open(const std::string& url, NavigationFilter mayNavigate) {
    close();
    const QUrl address(QString::fromStdString(url));
    const PageModule* module = isSafe(address) ? loadModule() : nullptr;
    if (!module) return;

    const auto filter = [address, mayNavigate = std::move(mayNavigate)](const QUrl& next) {
        return mayNavigate(next.toEncoded().toStdString()) && isSafeRedirect(address, next);
    };
    _page = module->makePage({.url = address,
                              .language = QString::fromStdString(_language),
                              .mayNavigate = filter,
                              .onLeave = [this] { close(); }});
    // The stage draws straight into the application's window, which would hide a page within it; and the web
    // engine cannot start drawing within a window that is already on the screen. So the page is a window of
    // its own, without a frame, that follows the application's window and stays above it.
    _page->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    _page->winId();
    _page->windowHandle()->setTransientParent(&_window);
    _area.reset();
    placePage();
    _page->show();
    _page->raise();
    _page->activateWindow();
    _page->setFocus();
}

void Browser::confineTo(const Rect& area) {
    _area = area;
    placePage();
}

void Browser::close() {
    if (!_page) return;
    _page->hide();
    // The call usually comes from within the page.
    _page.release()->deleteLater();
    _window.requestActivate();
}

bool Browser::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: placePage(); break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (_page)
                _page->setVisible(_window.isVisible() &&
                                  !_window.windowStates().testFlag(Qt::WindowMinimized));
            break;
        default: break;
    }
    return false;
}

void Browser::placePage() {
    if (!_page) return;
    QRect area({}, _window.size());
    if (_area) {
        const Rect stage = stageArea({_window.width(), _window.height()}, engine().stageSize());
        const double scale = stage.width / engine().stageSize().width;
        const Rect pixels{stage.origin() + _area->origin() * scale, _area->size() * scale};
        area = QRectF(pixels.x, pixels.y, pixels.width, pixels.height).toRect();
    }
    _page->setGeometry(area.translated(_window.mapToGlobal(QPoint(0, 0))));
}

}  // namespace velko::host
