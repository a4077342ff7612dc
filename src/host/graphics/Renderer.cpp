/*
 * Turns the stage into a list of passes and draws them with OpenGL. Passes with a target fill
 * layer textures first; the last pass then goes to the caller's framebuffer, clipped to the boxes
 * that differ from the frame before. What was shown is remembered as a size and footprints, so the
 * framebuffer must keep its pixels between frames, or `forget` must be called. Each pass is
 * uploaded to the one shared vertex buffer just before its batches are drawn.
 */
#include "host/graphics/Renderer.h"

#include <QOpenGLContext>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/Damage.h"
#include "host/HostError.h"
#include "host/QuietQt.h"

namespace velko::host {
namespace {

constexpr Shade BARS{0x1E1B18};
constexpr Shade EMPTY_STAGE{WHITE};
constexpr Shade TRANSPARENT{BLACK, 0};
/// That Mesa's software renderer keeps queued.
constexpr int QUEUED_FRAMES = 4;

}  // namespace

Renderer::Renderer() {
    initializeOpenGLFunctions();
    glGenBuffers(1, &_vertexBuffer);
    glGenFramebuffers(1, &_layerFramebuffer);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name may be null, from which no string view can be made.
    _freesLate = name != nullptr && std::string_view(name).find("llvmpipe") != std::string_view::npos;
}

Renderer::~Renderer() {
    // The spare texture is still 0 if `letGoOfFreed` never ran, and OpenGL ignores that name.
    glDeleteTextures(1, &_spareTarget);
    glDeleteFramebuffers(1, &_layerFramebuffer);
    glDeleteBuffers(1, &_vertexBuffer);
}

int Renderer::render(GLuint framebuffer, PixelSize size) {
    const Size stage = engine().stageSize();
    const Rect area = stageArea(size, stage);
    if (area.empty()) return 0;
    const double scale = area.width / stage.width;
    const Matrix toPixels = Matrix::scaling(scale, std::max(scale, area.height / stage.height));
    DrawList frame = _compositor.compose(engine().stage(), toPixels, area.size());
    // Counts the batches of the frame, not the calls issued: a batch drawn again for several boxes
    // counts once, and one outside the changes still counts.
    std::size_t calls = 0;
    for (const Pass& pass : frame) calls += pass.batches.size();

    const bool whole = !_shown || _shown->size != size;
    // With no usable last frame the whole stage is one changed box; otherwise the footprints of
    // both frames are compared.
    const std::vector<Rect> changed =
        whole ? std::vector<Rect>{{{}, area.size()}}
              : damageBetween(_shown->footprints, frame.back().footprints, area.size());
    _shown = Shown{size, frame.back().footprints};

    _textures.beginFrame(frame, std::max(scale, area.height / stage.height), [this] {
        if (_freesLate) letGoOfFreed();
    });
    // Must follow `beginFrame`, whose callback may have changed the viewport, framebuffer and
    // buffer contents, and come before the layers, which rely on blending, attributes and a
    // scissor test that is off.
    resetState();
    for (const Pass& pass : frame) {
        if (pass.target) drawLayer(pass);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The scissor test is still off here, so this paints the entire framebuffer; the stage is then
    // drawn over its part.
    if (whole && area.size() != Size{size.width, size.height}) clear(BARS);
    // OpenGL counts from the bottom: in a framebuffer 100 high, an area from y 10 to 70 gets a
    // viewport that starts at 30.
    const QRect viewport = QRectF(area.x, size.height - area.bottom(), area.width, area.height).toRect();
    glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    glEnable(GL_SCISSOR_TEST);
    const auto scissor = [&](const Rect& box) {
        // The box counts from the stage's top left, and OpenGL from the viewport's bottom left.
        glScissor(viewport.x() + static_cast<GLint>(box.x),
                  viewport.y() + viewport.height() - static_cast<GLint>(box.bottom()),
                  static_cast<GLsizei>(box.width), static_cast<GLsizei>(box.height));
    };
    const Pass& last = frame.back();
    // Scale in the first two numbers, offset in the others: y 0 becomes 1, the top in OpenGL, and
    // y `area.height` becomes -1.
    const QVector4D toClip(2 / area.width, -2 / area.height, -1, 1);
    upload(last);
    for (const Rect& box : changed) {
        scissor(box);
        // Without a cover over the whole box, the last frame's pixels would show through wherever
        // this one blends or draws nothing.
        if (!last.cover.contains(box)) clear(EMPTY_STAGE);
        const Rect hidden = last.hidden.pixels.intersection(box);
        if (hidden.empty()) {
            draw(last, toClip);
            continue;
        }
        // The batches under the hidden pixels in the bands round them, and the rest over the whole box.
        const std::array<Rect, 4> bands{
            Rect::between(box.origin(), {box.right(), hidden.y}),
            Rect::between({box.x, hidden.bottom()}, box.at(BOTTOM_RIGHT)),
            Rect::between({box.x, hidden.y}, hidden.at(BOTTOM_LEFT)),
            Rect::between(hidden.at(TOP_RIGHT), {box.right(), hidden.bottom()}),
        };
        for (const Rect& band : bands) {
            if (band.empty()) continue;
            scissor(band);
            draw(last, toClip, 0, last.hidden.from);
        }
        // The last band left the scissor narrower than the box.
        scissor(box);
        draw(last, toClip, last.hidden.from);
    }
    glDisable(GL_SCISSOR_TEST);
    // `last` refers into the frame, so it may be given back only after the final draw.
    _compositor.recycle(std::move(frame));
    return static_cast<int>(calls);
}

void Renderer::resetState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Colours are premultiplied by alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto describe = [this](ShaderCache::Attribute attribute, int count, GLenum type,
                                 std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
        // The pointer is tied to the buffer bound at this moment, which is why the bind comes
        // first.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              // The offset into the bound buffer, which GL takes as a pointer.
                              reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    describe(ShaderCache::position, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(ShaderCache::uv, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(ShaderCache::parameters, 2, GL_FLOAT, offsetof(Vertex, p));
    describe(ShaderCache::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(ShaderCache::second, 1, GL_FLOAT, offsetof(Vertex, second));
}

void Renderer::letGoOfFreed() {
    if (!_spareTarget) {
        glGenTextures(1, &_spareTarget);
        glBindTexture(GL_TEXTURE_2D, _spareTarget);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Attaching the spare texture also releases the last layer's texture from this framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, _layerFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _spareTarget, 0);
    glViewport(0, 0, 1, 1);
    resetState();
    // Three equal corners make a triangle without area: it colours no pixel, yet counts as a draw
    // call that takes the place of the last one.
    const std::array<Vertex, 3> nothing{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    _shaders.use(Material{}, QVector4D(1, 1, 0, 0));
    for (int frame = 0; frame < QUEUED_FRAMES; ++frame) {
        clear(TRANSPARENT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(nothing.size()));
        // Sends each small frame off by itself, so that they push older ones out of the queue
        // instead of merging; the `glFinish` below waits for them.
        glFlush();
    }
    glFinish();
}

void Renderer::clear(Shade shade) {
    const Rgba color = premultiplied(shade);
    glClearColor(color.red / 255.0F, color.green / 255.0F, color.blue / 255.0F, color.alpha / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A bitmap's first row is OpenGL's lowest, so a layer is drawn upside down.
void Renderer::drawLayer(const Pass& pass) {
    Bitmap& target = *pass.target;
    glBindFramebuffer(GL_FRAMEBUFFER, _layerFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _textures.makeTarget(target),
                           0);
    glViewport(0, 0, target.width(), target.height());
    // A set area limits both the clear and the draws, so the layer's other pixels stay as they
    // were. An empty one means the whole target. Rows need no flipping here, since the layer's
    // first row is the lowest.
    if (!pass.area.empty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(pass.area.x), static_cast<GLint>(pass.area.y),
                  static_cast<GLsizei>(pass.area.width), static_cast<GLsizei>(pass.area.height));
    }
    clear(TRANSPARENT);
    upload(pass);
    draw(pass, QVector4D(2.0F / target.width(), 2.0F / target.height(), -1, -1));
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::upload(const Pass& pass) {
    // Replaces the previous pass's vertices, so a pass must be drawn before the next is uploaded.
    glBufferData(GL_ARRAY_BUFFER, pass.vertices.size() * sizeof(Vertex), pass.vertices.data(),
                 GL_STREAM_DRAW);
}

void Renderer::draw(const Pass& pass, const QVector4D& toClip, std::size_t first, std::size_t end) {
    for (const Batch& batch :
         std::span(pass.batches).subspan(first, std::min(end, pass.batches.size()) - first)) {
        const Material& material = batch.material;
        _shaders.use(material, toClip);
        if (material.second) {
            glActiveTexture(GL_TEXTURE0 + ShaderCache::SECOND_UNIT);
            _textures.bind(*material.second, batch.minified);
            // Back to unit 0, where the main bitmap is bound and where other code here expects to
            // bind.
            glActiveTexture(GL_TEXTURE0);
        }
        if (material.bitmap) _textures.bind(*material.bitmap, batch.minified);
        material.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

void requireOpenGl() {
    const QuietQt quiet;
    QOpenGLContext context;
    // The format tells the version really obtained only once the context is created. This context
    // is just a probe and goes at the end of the function.
    if (!context.create() || context.format().majorVersion() < 2) {
        throw HostError("this display offers no OpenGL 2; install a graphics driver, or libgl1-mesa-dri");
    }
}

}  // namespace velko::host
