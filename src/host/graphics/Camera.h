#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/display/Pixels.h"
#include "host/QtRuntime.h"
#include "host/window/StageLayout.h"

namespace velko::host {

/// Draws the current engine's stage just as a window of some size would, but off the screen. It starts
/// OpenGL, so make one only when a picture is wanted, and keep it for the next.
class Camera {
public:
    /// Throws a `HostError` when there is no display or no OpenGL.
    explicit Camera(PixelSize size);
    ~Camera();

    /// Draws a frame and waits until it is complete. Returns the number of draw calls that it took. What has
    /// not changed since the last frame is not drawn again.
    int render();
    /// The same for other OpenGL calls, in the same context, so that they can be timed alike. The frame after
    /// them is drawn whole.
    void renderOther(const std::function<void()>& draw);
    Pixels shoot();
    /// The file's extension picks the format. Throws a `HostError` when it cannot be written.
    void save(const std::filesystem::path& file);

private:
    struct Film;

    QtRuntime _qt{QtRuntime::Display::required};
    std::unique_ptr<Film> _film;
};

}  // namespace velko::host
