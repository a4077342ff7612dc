#pragma once

#include <QOpenGLWidget>
#include <QTimer>
#include <exception>
#include <optional>

#include "engine/ports/Desktop.h"
#include "host/graphics/Renderer.h"
#include "host/window/FramePacer.h"

namespace velko::host {

/// Steps the current engine, shows its stage and passes input on to it. A touch screen needs nothing of its
/// own: Qt reports the first finger as the mouse.
class StageWidget : public QOpenGLWidget {
public:
    StageWidget();
    ~StageWidget() override;

    /// The engine is only touched within this call.
    int run();
    void setTextEntry(const std::optional<Desktop::TextEntry>& entry);

protected:
    /// F11 switches full screen on and off.
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool event(QEvent* event) override;
    void initializeGL() override;
    void paintGL() override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void tick();
    void setActive(bool active);
    /// Whether the event was input for the engine.
    bool forward(const QEvent& event);
    void forwardMouse(const QMouseEvent& event);
    void forwardWheel(const QWheelEvent& event);
    void releaseRenderer();
    /// An exception must not pass through Qt, so it ends the event loop and is thrown again from `run`.
    void guarded(const std::function<void()>& action);
    /// From the stage to the widget's coordinates.
    Matrix stageToWidget() const;

    std::optional<Renderer> _renderer;
    QTimer _timer;
    FramePacer _pacer;
    std::optional<std::uint64_t> _shownRevision;
    std::optional<Desktop::TextEntry> _textEntry;
    std::exception_ptr _failure;
    bool _running = false;
    bool _active = true;
};

}  // namespace velko::host
