#pragma once

#include <memory>

class QApplication;

namespace velko::host {

/// Keeps Qt's application object alive. Whatever uses Qt holds one; the first makes the object and the last
/// destroys it.
class QtRuntime {
public:
    enum class Display { optional, required };

    /// Without a display Qt runs on its offscreen platform, which has fonts but no OpenGL. Where one is
    /// required and there is none, throws a `HostError`.
    explicit QtRuntime(Display display = Display::optional);

private:
    std::shared_ptr<QApplication> _application;
};

}  // namespace velko::host
