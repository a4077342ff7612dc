#pragma once

#include <QOpenGLShaderProgram>
#include <map>

#include "engine/render/DrawList.h"

namespace velko::host {

/// One OpenGL program for each way of sampling and colouring, compiled when it is first needed.
class ShaderCache {
public:
    /// The locations of a vertex's parts.
    enum Attribute : GLuint { position, uv, parameters, color };

    /// Makes the material's program the current one; `toClip` is the scale and shift from pixels to clip
    /// space.
    void use(const Material& material, const QVector4D& toClip);

private:
    std::map<std::pair<Sampling, Coloring>, QOpenGLShaderProgram> _programs;
};

}  // namespace velko::host
