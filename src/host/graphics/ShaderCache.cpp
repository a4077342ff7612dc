/*
 * Builds GLSL programs from templates and makes the one that a material needs current. `use` looks
 * it up by sampling, colouring and the presence of a second bitmap; on first use `compile` puts
 * the expression that reads a texel in place of `%1` and the one that turns it into a factor for
 * the vertex colour in place of `%2`, then links. Uniforms belong to a program, so `use` sets them
 * after binding it. An OpenGL context must be current.
 */
#include "host/graphics/ShaderCache.h"

#include "host/HostError.h"

namespace velko::host {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
    uniform vec4 toClip;
    attribute vec2 position, vertexUv, vertexParameters;
    attribute vec4 vertexColor;
    attribute float vertexSecond;
    varying vec2 uv, parameters;
    varying vec4 color;
    varying float second;
    void main() {
        gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
        uv = vertexUv;
        parameters = vertexParameters;
        color = vertexColor;
        second = vertexSecond;
    })";

constexpr const char* FRAGMENT_SOURCE = R"(
    #ifdef GL_ES
    precision highp float;
    #endif
    uniform sampler2D bitmap;
    uniform vec4 region;
    varying vec2 uv, parameters;
    varying vec4 color;
    void main() {
        vec4 texel = %1;
        gl_FragColor = color * %2;
    })";

// A triangle reads one of the two bitmaps, worked out as the program of its own material would (a software
// renderer rounds a product of colours differently from one of a colour and a grey). All of a triangle takes
// the same branch, and so does every block of pixels whose differences pick a level of detail, since a block
// is of one triangle.
constexpr const char* TWO_BITMAP_FRAGMENT_SOURCE = R"(
    #ifdef GL_ES
    precision highp float;
    #endif
    uniform sampler2D bitmap, secondBitmap;
    uniform vec4 region;
    varying vec2 uv, parameters;
    varying vec4 color;
    varying float second;
    void main() {
        if (second > 0.5) {
            vec4 stencil = texture2D(secondBitmap, uv, -0.6);
            gl_FragColor = color * clamp(stencil.a * parameters.x + parameters.y, 0.0, 1.0);
        } else {
            vec4 texel = %1;
            gl_FragColor = color * %2;
        }
    })";

QString blurExpression() {
    QStringList terms;
    const int steps = BLUR_WEIGHTS.size() - 1;
    // With three weights `steps` is 2, and five samples are summed, from -2 to 2 times
    // `parameters` away from `uv`. The first weight counts once, the others on both sides.
    for (int step = -steps; step <= steps; ++step) {
        terms << QString("%1 * texture2D(bitmap, uv + parameters * %2.0)")
                     .arg(BLUR_WEIGHTS[std::abs(step)])
                     .arg(step);
    }
    return terms.join(" + ");
}

QString samplingExpression(Sampling sampling) {
    switch (sampling) {
        // The bias keeps a picture as sharp with mipmaps as without, up to a reduction by 1.5.
        case Sampling::plain: return "texture2D(bitmap, uv, -0.6)";
        // `fract` repeats the region without end: where it starts at x 0.5 and is 0.25 wide, a
        // `uv.x` of 2.25 reads at 0.5 + 0.25 * 0.25 = 0.5625.
        case Sampling::pattern: return "texture2D(bitmap, region.xy + fract(uv) * region.zw)";
        // The distance from the origin of `uv` picks the column, so (0.3, 0.4) reads halfway along
        // the bitmap's middle row.
        case Sampling::radial: return "texture2D(bitmap, vec2(length(uv), 0.5))";
        case Sampling::blur: return blurExpression();
        case Sampling::none: break;
    }
    return "vec4(1.0)";
}

QString coloringExpression(Coloring coloring) {
    const auto [red, green, blue] = GREY_WEIGHTS;
    switch (coloring) {
        case Coloring::grey:
            return QString("vec4(vec3(dot(texel.rgb, vec3(%1, %2, %3))), texel.a)")
                .arg(red)
                .arg(green)
                .arg(blue);
        // With `parameters` of (4, -1.5), an alpha of 0.375 gives 0, 0.5 gives 0.5 and 0.625 gives
        // 1: a larger `parameters.x` makes a steeper edge.
        case Coloring::stencil: return "clamp(texel.a * parameters.x + parameters.y, 0.0, 1.0)";
        case Coloring::normal: break;
    }
    return "texel";
}

void compile(QOpenGLShaderProgram& program, const Material& material) {
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX_SOURCE);
    program.addShaderFromSourceCode(
        QOpenGLShader::Fragment,
        QString(material.second ? TWO_BITMAP_FRAGMENT_SOURCE : FRAGMENT_SOURCE)
            .arg(samplingExpression(material.sampling), coloringExpression(material.coloring)));
    // Locations take effect at linking, so they must be bound before it. All programs share them,
    // so one vertex layout serves every program.
    program.bindAttributeLocation("position", ShaderCache::position);
    program.bindAttributeLocation("vertexUv", ShaderCache::uv);
    program.bindAttributeLocation("vertexParameters", ShaderCache::parameters);
    program.bindAttributeLocation("vertexColor", ShaderCache::color);
    program.bindAttributeLocation("vertexSecond", ShaderCache::second);
    if (!program.link())
        throw HostError("OpenGL refuses a shader: " + program.log().simplified().toStdString());
    // A sampler starts at unit 0, which serves `bitmap`. The second is set just once, since a
    // program keeps its uniforms, and only while the program is bound.
    if (material.second) {
        program.bind();
        program.setUniformValue("secondBitmap", ShaderCache::SECOND_UNIT);
    }
}

}  // namespace

void ShaderCache::use(const Material& material, const QVector4D& toClip) {
    QOpenGLShaderProgram& program =
        _programs[{material.sampling, material.coloring, material.second != nullptr}];
    if (!program.isLinked()) compile(program, material);
    program.bind();
    program.setUniformValue("toClip", toClip);
    if (material.sampling == Sampling::pattern) {
        const Rect& region = material.region;
        program.setUniformValue("region", QVector4D(region.x, region.y, region.width, region.height));
    }
}

}  // namespace velko::host
