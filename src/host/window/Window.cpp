#include "host/window/Window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include "host/window/StageWidget.h"

namespace velko::host {
namespace {

constexpr QSize MIN_SIZE{320, 180};

}  // namespace

Window::Window(const WindowOptions& options) {
    requireOpenGl();
    _widget = std::make_unique<StageWidget>();
    _widget->setWindowTitle(QString::fromStdString(options.title));
    _widget->setMinimumSize(MIN_SIZE);
    // The size that the window takes on leaving full screen, too.
    _widget->resize(options.size.width, options.size.height);
    const QSize opening = options.fullscreen ? _widget->screen()->size() : _widget->size();
    if (options.fullscreen) _widget->setWindowState(Qt::WindowFullScreen);
    _stageSize = stageSizeFor({opening.width(), opening.height()});
}

Window::~Window() = default;

QWidget& Window::widget() {
    return *_widget;
}

int Window::run() {
    return _widget->run();
}

void Window::bringToFront() {
    _widget->setWindowState(_widget->windowState() & ~Qt::WindowMinimized);
    _widget->show();
    _widget->raise();
    _widget->activateWindow();
}

std::string Window::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Window::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void Window::setTextEntry(const std::optional<TextEntry>& entry) {
    _widget->setTextEntry(entry);
}

}  // namespace velko::host
