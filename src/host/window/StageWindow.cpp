#include "host/window/StageWindow.h"

#include <QApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWidget>
#include <array>

#include "engine/Engine.h"
#include "host/window/Keys.h"

namespace velko::host {
namespace {

/// How far one notch of the mouse wheel scrolls, in design units.
constexpr double WHEEL_NOTCH = 100;

/// The colour of the mark that the first frame leaves in the window's lowest left pixel, which the second
/// frame looks for and draws over.
constexpr std::array<GLubyte, 4> MARK{0x3c, 0xa5, 0x5a, 0xff};

/// Whether a widget lies in a window that stands over `window`, such as a web page. The window system's
/// window sees a key before the widget does, and is no widget.
bool isOver(const QWindow& window, QObject* receiver) {
    const auto* widget = qobject_cast<QWidget*>(receiver);
    const QWindow* handle = widget ? widget->window()->windowHandle() : qobject_cast<QWindow*>(receiver);
    return handle && handle->transientParent() == &window;
}

bool isMinimized(const QWindow& window) {
    return window.windowStates().testFlag(Qt::WindowMinimized);
}

Point pointOf(const QPointF& point) {
    return {point.x(), point.y()};
}

}  // namespace

StageWindow::StageWindow() : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate) {
    // The keys reach it through the application, so that a web page over the stage cannot keep them.
    QApplication::instance()->installEventFilter(this);
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { guarded([this] { tick(); }); });
}

StageWindow::~StageWindow() {
    QApplication::instance()->removeEventFilter(this);
    if (context()) context()->disconnect(this);
    releaseRenderer();
}

int StageWindow::run() {
    _running = true;
    _pacer = FramePacer(FramePacer::Clock::now());
    _timer.start(0);
    // Not `show`, which would take a window that opens in full screen out of it.
    setVisible(true);
    const int exitCode = _failure ? EXIT_FAILURE : QApplication::exec();
    _running = false;
    _timer.stop();
    if (_failure) std::rethrow_exception(_failure);
    return exitCode;
}

void StageWindow::tick() {
    for (int steps = _pacer.takeDueSteps(FramePacer::Clock::now()); steps > 0; --steps) engine().step();
    if (_shownRevision != engine().stage().revision()) update();
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(_pacer.nextDue() - FramePacer::Clock::now());
    if (_active) _timer.start(std::max(wait, 0ms));
}

void StageWindow::setActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    if (active) {
        _pacer = FramePacer(FramePacer::Clock::now());
        _timer.start(0);
    } else {
        _timer.stop();
        engine().pointer().cancel();
    }
    engine().emit(active ? ACTIVATE : DEACTIVATE);
}

void StageWindow::initializeGL() {
    _renderer.emplace();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &StageWindow::releaseRenderer);
}

void StageWindow::releaseRenderer() {
    if (!_renderer) return;
    makeCurrent();
    _renderer.reset();
    doneCurrent();
}

void StageWindow::paintGL() {
    guarded([this] {
        const QSize pixels = size() * devicePixelRatio();
        // A window can be given buffers of another kind with its size, such as in full screen.
        if (std::exchange(_probedSize, pixels) != pixels) _keeping = Keeping::unknown;
        if (_keeping == Keeping::marked) lookForMark();
        if (_keeping != Keeping::kept) _renderer->forget();
        _renderer->render(defaultFramebufferObject(), {pixels.width(), pixels.height()});
        _shownRevision = engine().stage().revision();
        if (_keeping == Keeping::unknown) markFrame();
    });
}

void StageWindow::markFrame() {
    QOpenGLFunctions& gl = *context()->functions();
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(0, 0, 1, 1);
    gl.glClearColor(MARK[0] / 255.0F, MARK[1] / 255.0F, MARK[2] / 255.0F, MARK[3] / 255.0F);
    gl.glClear(GL_COLOR_BUFFER_BIT);
    gl.glDisable(GL_SCISSOR_TEST);
    _keeping = Keeping::marked;
    // The mark must not stay on a still screen.
    update();
}

void StageWindow::lookForMark() {
    std::array<GLubyte, 4> pixel{};
    QOpenGLFunctions& gl = *context()->functions();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    // Where the buffer is lost, every frame is drawn whole; either way this one is, over the mark.
    _keeping = pixel == MARK ? Keeping::kept : Keeping::lost;
    _renderer->forget();
}

bool StageWindow::eventFilter(QObject* receiver, QEvent* event) {
    if (receiver == this) {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowStateChange || type == QEvent::Show || type == QEvent::Hide)
            guarded([&] { setActive(type != QEvent::Hide && !isMinimized(*this)); });
    }
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F11)
        return false;
    if (receiver != this && !isOver(*this, receiver)) return false;
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        setWindowStates(windowStates() ^ Qt::WindowFullScreen);
    return true;
}

bool StageWindow::event(QEvent* event) {
    if (event->type() == QEvent::InputMethodQuery) {
        answer(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    }
    bool forwarded = false;
    guarded([&] { forwarded = forward(*event); });
    return forwarded || QOpenGLWindow::event(event);
}

bool StageWindow::forward(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: forwardMouse(static_cast<const QMouseEvent&>(event)); return true;
        case QEvent::Wheel: forwardWheel(static_cast<const QWheelEvent&>(event)); return true;
        case QEvent::KeyPress: forwardKey(static_cast<const QKeyEvent&>(event)); return true;
        case QEvent::InputMethod: {
            const auto& input = static_cast<const QInputMethodEvent&>(event);
            engine().keyboard().type(
                {input.commitString().toStdString(), input.preeditString().toStdString()});
            return true;
        }
        default: return false;
    }
}

void StageWindow::forwardMouse(const QMouseEvent& event) {
    Pointer& pointer = engine().pointer();
    const Point position = stageToWindow().inverted().map(pointOf(event.position()));
    if (event.type() == QEvent::MouseMove) {
        if (event.buttons().testFlag(Qt::LeftButton)) pointer.move(position);
    } else if (event.type() == QEvent::MouseButtonRelease) {
        if (event.button() == Qt::LeftButton) pointer.release(position);
    } else if (event.button() == Qt::BackButton) {
        engine().emit(BACK_KEY);
    } else if (event.button() == Qt::LeftButton && stageRect().contains(position)) {
        // A syllable that is still being composed belongs to the field that has the focus now.
        if (_textEntry) QGuiApplication::inputMethod()->commit();
        pointer.press(position);
    }
}

void StageWindow::forwardWheel(const QWheelEvent& event) {
    const Point notches = pointOf(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    engine().pointer().turnWheel(stageToWindow().inverted().map(pointOf(event.position())),
                                 notches * WHEEL_NOTCH);
}

void StageWindow::setTextEntry(const std::optional<Desktop::TextEntry>& entry) {
    _textEntry = entry;
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(entry.has_value());
}

void StageWindow::answer(QInputMethodQueryEvent& query) const {
    // A plain field (a password) takes keys only; the input method composes for the others.
    const bool composed = _textEntry && !_textEntry->plain;
    const Qt::InputMethodHints hints = _textEntry && _textEntry->plain
                                           ? Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhLatinOnly
                                           : Qt::ImhNone;
    for (const Qt::InputMethodQuery asked :
         {Qt::ImEnabled, Qt::ImHints, Qt::ImCursorRectangle, Qt::ImAnchorRectangle}) {
        if (!query.queries().testFlag(asked)) continue;
        if (asked == Qt::ImEnabled) {
            query.setValue(asked, composed);
        } else if (asked == Qt::ImHints) {
            query.setValue(asked, static_cast<int>(hints));
        } else if (_textEntry && _running) {
            const Rect caret = stageToWindow().map(_textEntry->caret);
            query.setValue(asked, QRectF(caret.x, caret.y, caret.width, caret.height));
        }
    }
    query.accept();
}

void StageWindow::guarded(const std::function<void()>& action) {
    if (!_running || _failure) return;
    try {
        action();
    } catch (...) {
        _failure = std::current_exception();
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

Matrix StageWindow::stageToWindow() const {
    const Size stage = engine().stageSize();
    const Rect area = stageArea({width(), height()}, stage);
    return Matrix::translation(area.origin()) *
           Matrix::scaling(area.width / stage.width, area.height / stage.height);
}

}  // namespace velko::host
