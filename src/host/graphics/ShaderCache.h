#pragma once

#include <QOpenGLShaderProgram>
#include <map>
#include <tuple>

#include "engine/render/DrawList.h"

namespace velko::host {

/// One OpenGL program for each way of sampling and colouring, with a second bitmap or without, compiled when
/// it is first needed.
class ShaderCache {
public:
    /// The locations of a vertex's parts.
    enum Attribute : GLuint { position, uv, parameters, color, second };
    /// The texture unit of a material's second bitmap.
    static constexpr GLint SECOND_UNIT = 1;

    /// Makes the material's program the current one; `toClip` is the scale and shift from pixels to clip
    /// space.
    void use(const Material& material, const QVector4D& toClip);

private:
    std::map<std::tuple<Sampling, Coloring, bool>, QOpenGLShaderProgram> _programs;
};

}  // namespace velko::host
