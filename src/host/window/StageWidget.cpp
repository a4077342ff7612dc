/*
 * Drives the engine from a single-shot timer while the event loop in `run` is going: each tick
 * takes the steps that are due, asks for a repaint if the stage's revision is not the one last
 * painted, and sets the timer again. Input events are mapped from widget to stage coordinates and
 * handed to the engine's pointer and keyboard. Ticks, painting and events pass through `guarded`,
 * which drops them outside `run` and after the first exception.
 */
#include "host/window/StageWidget.h"

#include <QApplication>
#include <QInputMethod>
#include <QMouseEvent>
#include <QOpenGLContext>

#include "engine/Engine.h"
#include "host/window/Keys.h"

namespace velko::host {
namespace {

/// How far one notch of the mouse wheel scrolls, in design units.
constexpr double WHEEL_NOTCH = 100;

Point pointOf(const QPointF& point) {
    return {point.x(), point.y()};
}

}  // namespace

StageWidget::StageWidget() {
    setFocusPolicy(Qt::StrongFocus);
    // The renderer draws again only what has changed since the last frame, so that frame must stay.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    // The keys of the window itself reach it through the application, so that a web page over the stage
    // cannot keep them.
    QApplication::instance()->installEventFilter(this);
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { guarded([this] { tick(); }); });
}

// The base class may destroy the context after this class's members are gone, so its signal must
// no longer lead to `releaseRenderer`.
StageWidget::~StageWidget() {
    if (context()) context()->disconnect(this);
    releaseRenderer();
}

int StageWidget::run() {
    _running = true;
    _pacer = FramePacer(FramePacer::Clock::now());
    _timer.start(0);
    show();
    // `show` can deliver events that fail before the loop exists. The `exit` in `guarded` has no
    // effect then, so the loop must not be entered.
    const int exitCode = _failure ? EXIT_FAILURE : QApplication::exec();
    _running = false;
    _timer.stop();
    if (_failure) std::rethrow_exception(_failure);
    return exitCode;
}

void StageWidget::tick() {
    // Woken 2.5 steps late, this runs 3 steps and the next is due in half a step. Woken 10.5 late,
    // it runs 4 and the other 7 are dropped.
    for (int steps = _pacer.takeDueSteps(FramePacer::Clock::now()); steps > 0; --steps) engine().step();
    if (_shownRevision != engine().stage().revision()) update();
    // Rounded up, so that the timer does not fire before the step is due: 3.2 ms left gives 4. A
    // step already overdue gives a negative wait, which becomes 0.
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(_pacer.nextDue() - FramePacer::Clock::now());
    if (_active) _timer.start(std::max(wait, 0ms));
}

// Several events can report the same state, and only a change acts. As `_active` starts out true,
// the first show emits no ACTIVATE. The pacer starts afresh on return, or the time spent hidden
// would count as steps due.
void StageWidget::setActive(bool active) {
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

void StageWidget::initializeGL() {
    _renderer.emplace();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &StageWidget::releaseRenderer);
}

// The renderer is destroyed with its context current, since that is where its graphics objects
// live.
void StageWidget::releaseRenderer() {
    makeCurrent();
    _renderer.reset();
    doneCurrent();
}

void StageWidget::paintGL() {
    guarded([this] {
        // The framebuffer is measured in device pixels: a widget of 800 by 600 at a ratio of 1.5
        // is drawn at 1200 by 900.
        const QSize pixels = size() * devicePixelRatioF();
        _renderer->render(defaultFramebufferObject(), {pixels.width(), pixels.height()});
        _shownRevision = engine().stage().revision();
    });
}

bool StageWidget::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F11)
        return false;
    // The window system's window sees the key before the widget does, and is no widget.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (widget != this && !isAncestorOf(widget))) return false;
    // A held key repeats, which would flip the mode back and forth; the repeats are swallowed
    // without effect.
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) setWindowState(windowState() ^ Qt::WindowFullScreen);
    return true;
}

bool StageWidget::event(QEvent* event) {
    bool forwarded = false;
    guarded([&] { forwarded = forward(*event); });
    // Show, hide and state changes come back as not forwarded, so Qt still handles them, as it
    // does everything that `guarded` drops.
    return forwarded || QOpenGLWidget::event(event);
}

bool StageWidget::forward(const QEvent& event) {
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
        case QEvent::WindowStateChange:
        case QEvent::Hide:
        case QEvent::Show: setActive(event.type() != QEvent::Hide && !isMinimized()); return false;
        default: return false;
    }
}

void StageWidget::forwardMouse(const QMouseEvent& event) {
    Pointer& pointer = engine().pointer();
    const Point position = stageToWidget().inverted().map(pointOf(event.position()));
    // A move has no button of its own, so the held buttons are asked. Moves and releases count
    // outside the stage too, so that a drag which ends over a bar is still released; only a press
    // must lie on the stage.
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

void StageWidget::forwardWheel(const QWheelEvent& event) {
    // A wheel that reports half a notch, 60 of 120 units, scrolls by 50.
    const Point notches = pointOf(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    engine().pointer().turnWheel(stageToWidget().inverted().map(pointOf(event.position())),
                                 notches * WHEEL_NOTCH);
}

void StageWidget::setTextEntry(const std::optional<Desktop::TextEntry>& entry) {
    _textEntry = entry;
    setInputMethodHints(entry && entry->plain
                            ? Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhLatinOnly
                            : Qt::ImhNone);
    // With the input method off, a plain field gets its text from key presses through
    // `forwardKey`. Hints and attribute are set before `update`, which makes the input method
    // query them again.
    setAttribute(Qt::WA_InputMethodEnabled, entry && !entry->plain);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->setVisible(entry.has_value());
}

QVariant StageWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Qt can ask at any time and this does not pass through `guarded`, so `_running` is tested
    // here before the engine is touched.
    if (query != Qt::ImCursorRectangle || !_textEntry || !_running)
        return QOpenGLWidget::inputMethodQuery(query);
    const Rect caret = stageToWidget().map(_textEntry->caret);
    return QRectF(caret.x, caret.y, caret.width, caret.height);
}

// `_failure` is never cleared, so the first exception is the one that `run` throws, and no later
// action reaches the engine.
void StageWidget::guarded(const std::function<void()>& action) {
    if (!_running || _failure) return;
    try {
        action();
    } catch (...) {
        _failure = std::current_exception();
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

// A stage of 1280 by 720 in a widget of 1600 by 720 has bars 160 wide, so stage point (640, 360)
// lands on (800, 360). Each axis has its own scale because the area is rounded to whole pixels.
Matrix StageWidget::stageToWidget() const {
    const Size stage = engine().stageSize();
    const Rect area = stageArea({width(), height()}, stage);
    return Matrix::translation(area.origin()) *
           Matrix::scaling(area.width / stage.width, area.height / stage.height);
}

}  // namespace velko::host
