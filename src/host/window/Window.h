#pragma once

#include <memory>
#include <string>

#include "engine/ports/Desktop.h"
#include "host/QtRuntime.h"
#include "host/window/StageLayout.h"

class QWindow;

namespace velko::host {

class StageWindow;

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    bool fullscreen = false;
};

/// The application's window. Make it before anything else that uses Qt, and the engine with its `stageSize`.
class Window : public Desktop {
public:
    /// Throws a `HostError` when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    Size stageSize() const { return _stageSize; }
    /// For laying other windows over the stage.
    QWindow& qtWindow();

    /// Shows the window and runs the current engine in it until it is closed. Returns the exit code; an
    /// exception from the engine closes the window and is thrown on from here.
    int run();

    /// Shows the window over the others, as it was before it was minimised, and gives it the keyboard.
    void bringToFront();

    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    void setTextEntry(const std::optional<TextEntry>& entry) override;

private:
    QtRuntime _qt{QtRuntime::Display::required};
    std::unique_ptr<StageWindow> _stage;
    Size _stageSize;
};

}  // namespace velko::host
