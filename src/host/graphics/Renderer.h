#pragma once

#include <QOpenGLFunctions>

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

    /// Fills a framebuffer with the stage and its bars. Returns the number of draw calls.
    int render(GLuint framebuffer, PixelSize size);

private:
    void resetState();
    void clear(Shade shade);
    void drawLayer(const Pass& pass);
    void draw(const Pass& pass, const QVector4D& toClip);

    Compositor _compositor;
    ShaderCache _shaders;
    TextureCache _textures;
    GLuint _vertexBuffer = 0;
    GLuint _layerFramebuffer = 0;
};

/// Throws a `HostError` unless the display offers OpenGL.
void requireOpenGl();

}  // namespace velko::host
