#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include "engine/Geometry.h"

namespace velko::bench {

/// What render times are compared with: three blended full-screen layers and 200 sprites of 96 by 96 pixels,
/// in one call of bare OpenGL. Its texture goes with the context in which it was made.
class ReferenceScene : private QOpenGLFunctions {
public:
    explicit ReferenceScene(Size screen);

    void draw();

private:
    void makeTexture();
    void makeVertices();

    Size _screen;
    QOpenGLShaderProgram _program;
    QOpenGLBuffer _vertices;
    GLuint _texture = 0;
};

}  // namespace velko::bench
