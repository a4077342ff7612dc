/*
 * Draws a fixed load of blended, textured triangles, against which the render time of other frames
 * can be set. The constructor builds the shader program, the texture and the vertex buffer once,
 * so that `draw` has nothing to upload. Both the constructor and `draw` need the same OpenGL
 * context to be current, since the texture and the buffer belong to it. The scene depends on
 * nothing but the screen size, which makes its cost comparable from one sample to the next.
 */
#include "bench/ReferenceScene.h"

#include <QVector4D>

#include "engine/Random.h"
#include "engine/display/Pixels.h"

namespace velko::bench {
namespace {

constexpr int LAYERS = 3;
constexpr int SPRITES = 200;
constexpr Size SPRITE{96, 96};
/// Of a box, as two triangles.
constexpr std::array CORNERS{TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, TOP_LEFT, BOTTOM_RIGHT, BOTTOM_LEFT};

constexpr const char* VERTEX_SOURCE = R"(
    attribute vec4 placeAndUv;
    varying mediump vec2 uv;
    void main() {
        gl_Position = vec4(placeAndUv.xy * 2.0 - 1.0, 0.0, 1.0);
        uv = placeAndUv.zw;
    })";

constexpr const char* FRAGMENT_SOURCE = R"(
    uniform sampler2D picture;
    varying mediump vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

}  // namespace

ReferenceScene::ReferenceScene(Size screen) : _screen(screen) {
    initializeOpenGLFunctions();
    _program.addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX_SOURCE);
    _program.addShaderFromSourceCode(QOpenGLShader::Fragment, FRAGMENT_SOURCE);
    _program.bindAttributeLocation("placeAndUv", 0);
    _program.link();
    // Leaves the texture filled with one half-transparent colour, so no pixel is opaque and every
    // layer has to be blended with what lies below.
    makeTexture();
    makeVertices();
}

void ReferenceScene::makeTexture() {
    const Pixels pixels(static_cast<int>(_screen.width), static_cast<int>(_screen.height),
                        premultiplied({0x4080C0, 0.5}));
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The default filter for shrinking reads mipmaps. There are none here, and without this line
    // the texture would count as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.cells.data());
}

// Each box shows the part of the texture that lies under it.
void ReferenceScene::makeVertices() {
    std::vector<Rect> boxes(LAYERS, {{}, _screen});
    // A fixed seed puts the sprites in the same places in every run.
    Random random(1);
    for (int sprite = 0; sprite < SPRITES; ++sprite) {
        // Taking the sprite's own size off the range keeps it whole on the screen, so no part of
        // its area is clipped away.
        const Point at{random.uniform(0, _screen.width - SPRITE.width),
                       random.uniform(0, _screen.height - SPRITE.height)};
        boxes.emplace_back(at, SPRITE);
    }
    std::vector<QVector4D> vertices;
    for (const Rect& box : boxes) {
        for (const Anchor corner : CORNERS) {
            // Positions become shares of the screen, which also serve as texture coordinates. At
            // 1280 wide, x = 640 gives 0.5, which the vertex shader turns into 0.5 * 2 - 1 = 0,
            // the middle.
            const Point share = Matrix::scaling(1 / _screen.width, 1 / _screen.height).map(box.at(corner));
            vertices.emplace_back(share.x, share.y, share.x, share.y);
        }
    }
    _vertices.create();
    _vertices.bind();
    _vertices.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(QVector4D)));
}

void ReferenceScene::draw() {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The texture's colours are already multiplied by their alpha, so the source goes in with a
    // factor of one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, _texture);
    _vertices.bind();
    _program.bind();
    _program.enableAttributeArray(0);
    // The offset of 0 is read against the buffer bound at this moment, so `_vertices.bind()` has
    // to come before.
    _program.setAttributeBuffer(0, GL_FLOAT, 0, 4);
    // 203 boxes of 6 corners make 1218 vertices, as many as `makeVertices` stored.
    glDrawArrays(GL_TRIANGLES, 0, (LAYERS + SPRITES) * CORNERS.size());
}

}  // namespace velko::bench
