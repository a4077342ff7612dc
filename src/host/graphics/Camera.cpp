/*
 * Draws the stage into an off-screen framebuffer whose surface, context and renderer live together
 * in a `Film`. Each drawing call first makes that context current, since another may have taken
 * its place. Pictures are read back after a fresh `render`, which can redraw just the changes
 * because the framebuffer keeps the last frame.
 */
#include "host/graphics/Camera.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <cstring>
#include <optional>

#include "host/HostError.h"
#include "host/graphics/Renderer.h"

namespace velko::host {

struct Camera::Film {
    explicit Film(PixelSize pixels) : size(pixels) {
        surface.create();
        if (!context.create() || !activate()) throw HostError("cannot draw with OpenGL off the screen");
        framebuffer.emplace(size.width, size.height);
        renderer.emplace();
    }
    // Runs before the fields go, so that the renderer and framebuffer release their OpenGL objects
    // with this context current.
    ~Film() { activate(); }

    bool activate() { return context.makeCurrent(&surface); }

    // Fields are destroyed from last to first, so the surface and context must stay above what
    // depends on them.
    PixelSize size;
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::optional<QOpenGLFramebufferObject> framebuffer;
    std::optional<Renderer> renderer;
};

Camera::Camera(PixelSize size) {
    requireOpenGl();
    _film = std::make_unique<Film>(size);
}

Camera::~Camera() = default;

int Camera::render() {
    _film->activate();
    _film->framebuffer->bind();
    const int calls = _film->renderer->render(_film->framebuffer->handle(), _film->size);
    _film->context.functions()->glFinish();
    return calls;
}

void Camera::renderOther(const std::function<void()>& draw) {
    _film->activate();
    _film->framebuffer->bind();
    draw();
    _film->context.functions()->glFinish();
    _film->renderer->forget();
}

Pixels Camera::shoot() {
    render();
    // Four-byte pixels leave no padding between rows, so a single copy can fill the cells.
    const QImage image = _film->framebuffer->toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    Pixels pixels(image.width(), image.height());
    std::memcpy(static_cast<void*>(pixels.cells.data()), image.constBits(), image.sizeInBytes());
    return pixels;
}

void Camera::save(const std::filesystem::path& file) {
    render();
    const QImage image = _film->framebuffer->toImage().convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromStdString(file.string()))) throw HostError("cannot write " + file.string());
}

}  // namespace velko::host
