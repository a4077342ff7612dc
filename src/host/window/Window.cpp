#include "host/window/Window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include "host/window/StageWindow.h"

namespace velko::host {
namespace {

constexpr QSize MIN_SIZE{320, 180};

}  // namespace

Window::Window(const WindowOptions& options) {
    requireOpenGl();
    // The stage is the window itself, with no widget round it whose picture the window system would keep.
    _stage = std::make_unique<StageWindow>();
    _stage->setTitle(QString::fromStdString(options.title));
    _stage->setMinimumSize(MIN_SIZE);
    // The size that the window takes on leaving full screen, too.
    _stage->resize(options.size.width, options.size.height);
    const QSize opening = options.fullscreen ? _stage->screen()->size() : _stage->size();
    if (options.fullscreen) _stage->setWindowStates(Qt::WindowFullScreen);
    _stageSize = stageSizeFor({opening.width(), opening.height()});
}

Window::~Window() = default;

QWindow& Window::qtWindow() {
    return *_stage;
}

int Window::run() {
    return _stage->run();
}

void Window::bringToFront() {
    _stage->setWindowStates(_stage->windowStates() & ~Qt::WindowMinimized);
    _stage->setVisible(true);
    _stage->raise();
    _stage->requestActivate();
}

std::string Window::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Window::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void Window::setTextEntry(const std::optional<TextEntry>& entry) {
    _stage->setTextEntry(entry);
}

}  // namespace velko::host
