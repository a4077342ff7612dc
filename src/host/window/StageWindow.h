#pragma once

#include <QOpenGLWindow>
#include <QTimer>
#include <exception>
#include <optional>

#include "engine/ports/Desktop.h"
#include "host/graphics/Renderer.h"
#include "host/window/FramePacer.h"

class QInputMethodQueryEvent;

namespace velko::host {

/// The application's window: steps the current engine, draws its stage straight into the window's own buffer
/// and passes input on to it. Other windows (a web page) stand over it; its state decides whether the stage
/// runs. A touch screen needs nothing of its own: Qt reports the first finger as the mouse.
class StageWindow : public QOpenGLWindow {
public:
    StageWindow();
    ~StageWindow() override;

    /// The engine is only touched within this call.
    int run();
    void setTextEntry(const std::optional<Desktop::TextEntry>& entry);

protected:
    /// F11 switches full screen on and off, also from a window over this one; showing, hiding and minimising
    /// start and stop the stage.
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool event(QEvent* event) override;
    void initializeGL() override;
    void paintGL() override;

private:
    /// Whether the window's buffer still holds the last frame after a swap, so that a frame can be drawn in
    /// parts. Window systems differ, so it is seen: the first frame at a size leaves a mark in a corner, and
    /// the second looks for it.
    enum class Keeping { unknown, marked, kept, lost };

    void tick();
    void setActive(bool active);
    /// Whether the event was input for the engine.
    bool forward(const QEvent& event);
    void forwardMouse(const QMouseEvent& event);
    void forwardWheel(const QWheelEvent& event);
    void answer(QInputMethodQueryEvent& query) const;
    void releaseRenderer();
    void markFrame();
    void lookForMark();
    /// An exception must not pass through Qt, so it ends the event loop and is thrown again from `run`.
    void guarded(const std::function<void()>& action);
    /// From the stage to the window's coordinates.
    Matrix stageToWindow() const;

    std::optional<Renderer> _renderer;
    QTimer _timer;
    FramePacer _pacer;
    std::optional<std::uint64_t> _shownRevision;
    std::optional<Desktop::TextEntry> _textEntry;
    std::exception_ptr _failure;
    Keeping _keeping = Keeping::unknown;
    QSize _probedSize;
    bool _running = false;
    bool _active = true;
};

}  // namespace velko::host
