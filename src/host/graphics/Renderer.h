#pragma once

#include <limits>

#include <QOpenGLFunctions>
#include <optional>

#include "engine/render/Compositor.h"
#include "host/graphics/ShaderCache.h"
#include "host/graphics/TextureCache.h"
#include "host/window/StageLayout.h"

namespace velko::host {

/// Draws the current engine's stage with the ES 2 subset of OpenGL. The same context must be current when it
/// is made, used and destroyed.
class Renderer : private QOpenGLFunctions {
public:
    Renderer();
    ~Renderer();

    /// Fills a framebuffer with the stage and its bars. Returns the number of draw calls of the frame. Where
    /// the framebuffer still holds the last frame that this renderer drew, only what has changed is drawn
    /// again.
    int render(GLuint framebuffer, PixelSize size);
    /// Something else has drawn into the framebuffer, so the next frame is drawn whole.
    void forget() { _shown.reset(); }

private:
    /// The last frame drawn, as far as it decides the next one.
    struct Shown {
        PixelSize size;
        std::vector<Footprint> footprints;
    };

    void resetState();
    /// Mesa's software renderer keeps a deleted texture's memory while a frame in its queue, or the last draw
    /// call, refers to it: a few frames of a pixel, in plain colour, make way.
    void letGoOfFreed();
    void clear(Shade shade);
    void drawLayer(const Pass& pass);
    void upload(const Pass& pass);
    /// Its batches from `first` to one before `end`, all of them by default.
    void draw(const Pass& pass, const QVector4D& toClip, std::size_t first = 0,
              std::size_t end = std::numeric_limits<std::size_t>::max());

    Compositor _compositor;
    ShaderCache _shaders;
    TextureCache _textures;
    GLuint _vertexBuffer = 0;
    GLuint _layerFramebuffer = 0;
    bool _freesLate = false;
    GLuint _spareTarget = 0;
    std::optional<Shown> _shown;
};

/// Throws a `HostError` unless the display offers OpenGL.
void requireOpenGl();

}  // namespace velko::host
