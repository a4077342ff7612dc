#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <span>
#include <thread>
#include <vector>

namespace velko {
namespace {

/// Corners snap to this fraction of a pixel, so that neighbouring triangles agree on every pixel.
constexpr std::int64_t SUBPIXELS = 256;
constexpr float MAX_COORDINATE = 1e6;

/// Premultiplied, from 0 to 1.
struct Tone {
    float red = 0, green = 0, blue = 0, alpha = 0;

    static Tone of(Rgba p) {
        return Tone{1.0F * p.red, 1.0F * p.green, 1.0F * p.blue, 1.0F * p.alpha} * (1 / 255.0F);
    }
    static Tone white(float alpha) { return {alpha, alpha, alpha, alpha}; }

    Rgba pixel() const {
        const auto byte = [](float share) {
            // Never negative, so a half added rounds; this runs for every pixel drawn.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<std::uint8_t>(std::clamp(share, 0.0F, 1.0F) * 255 + 0.5F);
        };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }
    Tone operator+(Tone t) const { return {red + t.red, green + t.green, blue + t.blue, alpha + t.alpha}; }
    Tone operator*(Tone t) const { return {red * t.red, green * t.green, blue * t.blue, alpha * t.alpha}; }
    Tone operator*(float factor) const { return *this * white(factor); }
};

/// Works out a material's colour at a point, like its shader.
class Shading {
public:
    explicit Shading(const Material& material)
        : _material(material),
          _pixels(material.bitmap && !material.bitmap->alphaOnly() ? &material.bitmap->pixels() : nullptr) {}

    Tone at(Point uv, Point parameters) const {
        const Tone texel = sample(uv, parameters);
        if (_material.coloring == Coloring::normal) return texel;
        if (_material.coloring == Coloring::stencil) {
            return Tone::white(std::clamp<float>(texel.alpha * parameters.x + parameters.y, 0, 1));
        }
        const float level =
            GREY_WEIGHTS[0] * texel.red + GREY_WEIGHTS[1] * texel.green + GREY_WEIGHTS[2] * texel.blue;
        return {level, level, level, texel.alpha};
    }

private:
    Tone sample(Point uv, Point parameters) const {
        switch (_material.sampling) {
            case Sampling::plain: return bilinear(uv);
            case Sampling::pattern:
                return bilinear(_material.region.at({uv.x - std::floor(uv.x), uv.y - std::floor(uv.y)}));
            case Sampling::radial: return bilinear({uv.length(), 0.5});
            case Sampling::blur: return blurred(uv, parameters);
            case Sampling::none: break;
        }
        return Tone::white(1);
    }

    Tone blurred(Point uv, Point step) const {
        Tone sum = bilinear(uv) * BLUR_WEIGHTS[0];
        for (std::size_t i = 1; i < BLUR_WEIGHTS.size(); ++i) {
            sum = sum + (bilinear(uv - step * i) + bilinear(uv + step * i)) * BLUR_WEIGHTS[i];
        }
        return sum;
    }

    Tone bilinear(Point uv) const {
        const int width = _material.bitmap->width(), height = _material.bitmap->height();
        const float x = std::clamp(static_cast<float>(uv.x) * width - 0.5F, 0.0F, width - 1.0F);
        const float y = std::clamp(static_cast<float>(uv.y) * height - 0.5F, 0.0F, height - 1.0F);
        const int left = static_cast<int>(x), right = std::min(left + 1, width - 1);
        const int top = static_cast<int>(y), bottom = std::min(top + 1, height - 1);
        const float across = x - left, down = y - top;
        // In bytes until the end, so that each channel is scaled once.
        const Tone sum = bytes(left, top) * ((1 - across) * (1 - down)) +
                         bytes(right, top) * (across * (1 - down)) +
                         bytes(left, bottom) * ((1 - across) * down) + bytes(right, bottom) * (across * down);
        return sum * (1 / 255.0F);
    }

    Tone bytes(int x, int y) const {
        const Rgba p = _pixels ? _pixels->at(x, y) : Rgba{.alpha = _material.bitmap->alphas().at(x, y)};
        return {1.0F * p.red, 1.0F * p.green, 1.0F * p.blue, 1.0F * p.alpha};
    }

    Material _material;
    const Pixels* _pixels;
};

/// How a batch's triangles are shaded: each from the first bitmap of its material, or the second.
struct Shadings {
    explicit Shadings(const Material& material)
        : first(material),
          second(Material{
              .bitmap = material.second, .sampling = Sampling::plain, .coloring = Coloring::stencil}) {}

    const Shading& of(const Vertex& vertex) const { return vertex.second != 0 ? second : first; }

    Shading first, second;
};

std::int64_t snapped(float coordinate) {
    return std::llround(std::clamp(coordinate, -MAX_COORDINATE, MAX_COORDINATE) *
                        static_cast<double>(SUBPIXELS));
}

/// A side of a clockwise triangle.
struct Edge {
    Edge(const Vertex& from, const Vertex& to)
        : x(snapped(from.x)), y(snapped(from.y)), dx(snapped(to.x) - x), dy(snapped(to.y) - y) {}

    /// Grows with the distance to the inside.
    std::int64_t depth(std::int64_t px, std::int64_t py) const { return dx * (py - y) - dy * (px - x); }
    /// A point right on an edge belongs to only one of the two triangles that share it.
    bool admits(std::int64_t depth) const {
        return depth > 0 || (depth == 0 && (dy < 0 || (dy == 0 && dx > 0)));
    }

    std::int64_t x, y, dx, dy;
};

/// The first and one past the last pixel that may lie between three coordinates.
std::pair<int, int> pixelSpan(std::initializer_list<float> coordinates, int limit) {
    const auto clamped = [limit](float value) {
        return static_cast<int>(std::clamp<float>(value, 0, limit));
    };
    return {clamped(std::min(coordinates)), clamped(std::max(coordinates) + 1)};
}

/// Of the target, from `top` to one before `bottom`.
struct Rows {
    int top = 0, bottom = 0;
};

/// Pixels that a triangle leaves as they are, from `left` to one before `right`, and so down.
struct Untouched {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

void drawTriangle(Vertex a, Vertex b, Vertex c, const Shadings& shadings, Pixels& target, Blend blend,
                  Rows rows, Untouched untouched) {
    const Shading& shading = shadings.of(a);
    const std::int64_t signedArea = Edge(a, b).depth(snapped(c.x), snapped(c.y));
    if (signedArea == 0) return;
    if (signedArea < 0) std::swap(b, c);
    const Edge facingA(b, c), facingB(c, a), facingC(a, b);
    const float perArea = 1.0F / static_cast<float>(std::abs(signedArea));

    const Tone colorA = Tone::of(a.color), colorB = Tone::of(b.color), colorC = Tone::of(c.color);
    const bool oneColor = a.color == b.color && b.color == c.color;

    const auto [left, right] = pixelSpan({a.x, b.x, c.x}, target.width);
    const auto [firstRow, endRow] = pixelSpan({a.y, b.y, c.y}, target.height);
    const int top = std::max(firstRow, rows.top), bottom = std::min(endRow, rows.bottom);
    // Along a row, each depth changes by the same amount from one pixel to the next.
    const std::int64_t stepA = -facingA.dy * SUBPIXELS, stepB = -facingB.dy * SUBPIXELS,
                       stepC = -facingC.dy * SUBPIXELS;
    for (int y = top; y < bottom; ++y) {
        const std::int64_t px = left * SUBPIXELS + SUBPIXELS / 2, py = y * SUBPIXELS + SUBPIXELS / 2;
        std::int64_t toA = facingA.depth(px, py), toB = facingB.depth(px, py), toC = facingC.depth(px, py);
        for (int x = left; x < right; ++x, toA += stepA, toB += stepB, toC += stepC) {
            if (!facingA.admits(toA) || !facingB.admits(toB) || !facingC.admits(toC)) continue;
            if (untouched.holds(x, y)) continue;

            const float weightA = toA * perArea, weightB = toB * perArea, weightC = toC * perArea;
            const auto weighed = [&](auto ofA, auto ofB, auto ofC) {
                return ofA * weightA + ofB * weightB + ofC * weightC;
            };
            const Point uv{weighed(a.u, b.u, c.u), weighed(a.v, b.v, c.v)};
            const Tone texel = shading.at(uv, {a.p, a.q});
            const Tone tone = oneColor ? colorA * texel : weighed(colorA, colorB, colorC) * texel;
            const Tone kept = Tone::of(target.at(x, y)) * (1 - tone.alpha);
            target.at(x, y) = (blend == Blend::over ? kept + tone : kept).pixel();
        }
    }
}

/// The rows that a pass's triangles reach, and about how many pixels they cover.
struct Extent {
    Rows rows;
    std::int64_t pixels = 0;
};

Extent extentOf(const Pass& pass, const Pixels& target) {
    Extent extent{.rows = {target.height, 0}};
    for (std::size_t i = 0; i + 2 < pass.vertices.size(); i += 3) {
        const Vertex &a = pass.vertices[i], &b = pass.vertices[i + 1], &c = pass.vertices[i + 2];
        const auto [left, right] = pixelSpan({a.x, b.x, c.x}, target.width);
        const auto [top, bottom] = pixelSpan({a.y, b.y, c.y}, target.height);
        extent.pixels += std::int64_t{right - left} * (bottom - top) / 2;
        extent.rows = {std::min(extent.rows.top, top), std::max(extent.rows.bottom, bottom)};
    }
    return extent;
}

/// A pass that covers more pixels than this is drawn in bands of rows side by side, a thread each. Each pixel
/// still takes its triangles in their order, so the picture is the same.
constexpr std::int64_t PIXELS_A_BAND = 1 << 16;
constexpr int MAX_BANDS = 4;

int bandsFor(const Extent& extent) {
    const int threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    return static_cast<int>(
        std::clamp<std::int64_t>(extent.pixels / PIXELS_A_BAND, 1, std::min(threads, MAX_BANDS)));
}

void drawPass(const Pass& pass, Pixels& target, Blend blend) {
    // A material's pixels may be read from their file here, which only one thread may do.
    std::vector<Shadings> shadings;
    shadings.reserve(pass.batches.size());
    for (const Batch& batch : pass.batches) shadings.emplace_back(batch.material);
    // As the renderer does, the batches under the pixels that a later one hides leave them.
    const Rect& hidden = pass.hidden.pixels;
    const Untouched under{static_cast<int>(hidden.x), static_cast<int>(hidden.y),
                          static_cast<int>(hidden.right()), static_cast<int>(hidden.bottom())};
    const auto drawRows = [&](Rows rows) {
        for (std::size_t b = 0; b < pass.batches.size(); ++b) {
            const auto vertices =
                std::span(pass.vertices).subspan(pass.batches[b].first, pass.batches[b].count);
            const Untouched untouched = b < pass.hidden.from ? under : Untouched{};
            for (std::size_t i = 0; i < vertices.size(); i += 3) {
                drawTriangle(vertices[i], vertices[i + 1], vertices[i + 2], shadings[b], target, blend, rows,
                             untouched);
            }
        }
    };
    const Extent extent = extentOf(pass, target);
    const int bands = bandsFor(extent);
    const int height = extent.rows.bottom - extent.rows.top;
    const auto band = [&](int index) {
        return Rows{extent.rows.top + height * index / bands, extent.rows.top + height * (index + 1) / bands};
    };
    std::vector<std::jthread> others;
    for (int index = 1; index < bands; ++index) others.emplace_back(drawRows, band(index));
    drawRows(band(0));
}

}  // namespace

void renderInSoftware(const DrawList& list, Pixels& target, Blend blend) {
    for (const Pass& pass : list) {
        if (!pass.target) {
            drawPass(pass, target, blend);
            continue;
        }
        // A layer's picture may be drawn into again, after a pass that read it.
        Pixels& layer = pass.target->edit();
        if (pass.area.empty()) {
            std::ranges::fill(layer.cells, Rgba{});
        } else {
            for (int y = static_cast<int>(pass.area.y); y < static_cast<int>(pass.area.bottom()); ++y) {
                for (int x = static_cast<int>(pass.area.x); x < static_cast<int>(pass.area.right()); ++x)
                    layer.at(x, y) = {};
            }
        }
        drawPass(pass, layer, Blend::over);
    }
}

}  // namespace velko
