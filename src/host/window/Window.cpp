#include "host/window/Window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "host/window/StageWindow.h"

namespace velko::host {
namespace {

constexpr QSize MIN_SIZE{320, 180};

}  // namespace

Window::Window(const WindowOptions& options) {
    requireOpenGl();
    _frame = std::make_unique<QWidget>();
    _stage = new StageWindow(*_frame);
    // The stage draws into a window of its own, which the frame holds; a page laid over it must be a window
    // too, or the stage hides it.
    QWidget* holder = QWidget::createWindowContainer(_stage, _frame.get());
    holder->setFocusPolicy(Qt::StrongFocus);
    _frame->setFocusProxy(holder);
    auto* layout = new QVBoxLayout(_frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder);
    _frame->setWindowTitle(QString::fromStdString(options.title));
    _frame->setMinimumSize(MIN_SIZE);
    // The size that the window takes on leaving full screen, too.
    _frame->resize(options.size.width, options.size.height);
    const QSize opening = options.fullscreen ? _frame->screen()->size() : _frame->size();
    if (options.fullscreen) _frame->setWindowState(Qt::WindowFullScreen);
    _stageSize = stageSizeFor({opening.width(), opening.height()});
}

Window::~Window() = default;

QWidget& Window::widget() {
    return *_frame;
}

int Window::run() {
    return _stage->run();
}

void Window::bringToFront() {
    _frame->setWindowState(_frame->windowState() & ~Qt::WindowMinimized);
    _frame->show();
    _frame->raise();
    _frame->activateWindow();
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
