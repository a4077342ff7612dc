#include "engine/render/Compositor.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velko {
namespace {

/// Anything smaller than this many pixels a unit is not drawn.
constexpr double MIN_SCALE = 1e-4;
constexpr double MAX_LAYER_PIXELS = 2040;
/// Transparent pixels around a layer, which make its edges smooth.
constexpr double LAYER_MARGIN = 2;
/// How far, in design units, rims and smoothed edges may reach out of a node's bounds.
constexpr double OVERHANG = 4;
/// A layer serves until the scale that is wanted differs from its own by this factor.
constexpr double RESCALE_FACTOR = 1.25;
constexpr double BLUR_STEPS = BLUR_WEIGHTS.size() - 1;
/// Looks are kept of small layers only, and this many of each.
constexpr double MAX_LOOK_PIXELS = 128 * 128;
constexpr std::size_t MAX_LOOKS = 24;

bool sameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

bool sameBatches(const std::vector<Batch>& a, const std::vector<Batch>& b) {
    return std::ranges::equal(a, b, [](const Batch& x, const Batch& y) {
        return x.material == y.material && x.minified == y.minified && x.first == y.first &&
               x.count == y.count;
    });
}

Rect withSpill(const Rect& box, const Node& node) {
    if (!node.filter()) return box;
    return box.united(box.translated(node.filter()->offset)).inflated(node.filter()->radius);
}

/// The box of all that a node paints, before its own filter; empty when that is nothing.
Rect extentOf(const Node& node) {
    Rect sum = node.content() ? node.content()->inflated(OVERHANG) : Rect{};
    for (const auto& child : node.children()) {
        const Rect own = child->visible() ? extentOf(*child) : Rect{};
        if (own.empty()) continue;
        const Rect box = child->transform().map(withSpill(own, *child));
        sum = sum.empty() ? box : sum.united(box);
    }
    if (node.clipRect()) sum = sum.intersection(*node.clipRect());
    return node.mask() ? sum.intersection(node.mask()->bounds()) : sum;
}

}  // namespace

DrawList Compositor::compose(const Node& root, const Matrix& toPixels, Size size) {
    for (auto& [key, layer] : _layers) layer.used = false;
    Painter painter(_glyphs, size, toPixels, &_room);
    paint(painter, root);
    _passes.push_back(painter.finish());
    std::erase_if(_layers, [](const auto& entry) { return !entry.second.used; });
    return std::exchange(_passes, {});
}

void Compositor::recycle(DrawList frame) {
    if (!frame.empty()) _room.batched = std::move(frame.back().vertices);
}

void Compositor::paint(Painter& painter, const Node& node) {
    if (!node.visible() || node.alpha() <= 0) return;
    const Painter::State outer = painter.state();
    painter.setState(outer.nested(node.transform(), {node.tint(), node.alpha()}, node.colorMode()));
    if (painter.scale() > MIN_SCALE) paintTurned(painter, node);
    painter.setState(outer);
}

void Compositor::paintTurned(Painter& painter, const Node& node) {
    const Perspective view = node.perspective();
    if (view.isFlat()) {
        if (node.turn() != 0) painter.setState(painter.state().nested(view.flatMatrix(), {}, {}));
        paintFiltered(painter, node);
    } else if (const Layer* layer = layerFor(painter, node, Effect::turn, painter.scale())) {
        painter.warpedBox(layer->area, layer->brush(), [&](Point point) { return view.project(point); });
    }
}

void Compositor::paintFiltered(Painter& painter, const Node& node) {
    if (!node.filter()) return paintMasked(painter, node);
    const Filter& filter = *node.filter();
    const bool replaces = filter.kind == Filter::Kind::blur;
    // The wider the blur, the coarser its layer, so that the same few steps always span it.
    if (const Layer* layer =
            layerFor(painter, node, Effect::filter, BLUR_STEPS / std::max(filter.radius, BLUR_STEPS))) {
        const Rect area = layer->area.translated(filter.offset);
        const Brush brush = Brush::picture(layer->texture, area.origin());
        painter.box(layer->ink.translated(filter.offset), Corners::all(filter.shade),
                    replaces ? brush : brush.stencil(filter.strength));
    }
    if (!replaces) paintMasked(painter, node);
}

void Compositor::paintMasked(Painter& painter, const Node& node) {
    if (!node.mask()) return paintContent(painter, node);
    if (const Layer* layer = layerFor(painter, node, Effect::mask, painter.scale())) {
        painter.mesh(fillMesh(*node.mask(), 1 / painter.scale()), {}, layer->brush());
    }
}

void Compositor::paintContent(Painter& painter, const Node& node) {
    if (node.clipRect()) {
        if (node.clipRect()->empty() || !painter.shows(*node.clipRect())) return;
        painter.pushClip(*node.clipRect());
    }
    node.draw(painter);
    for (const auto& child : node.children()) paint(painter, *child);
    if (node.clipRect()) painter.popClip();
}

const Compositor::Layer* Compositor::layerFor(const Painter& painter, const Node& node, Effect effect,
                                              double scale) {
    Rect extent = extentOf(node);
    if (extent.empty()) return nullptr;
    if (effect != Effect::mask) extent = withSpill(extent, node);
    if (effect != Effect::turn && !painter.shows(extent)) return nullptr;
    scale = std::min(scale, MAX_LAYER_PIXELS / std::max(extent.width, extent.height));

    Layer& layer = _layers[{&node, effect}];
    const bool sharpEnough = layer.scale < scale * RESCALE_FACTOR && scale < layer.scale * RESCALE_FACTOR;
    if (layer.node.expired() || layer.revision != node.revision() || !sharpEnough) {
        std::vector<Look> looks = layer.node.expired() ? std::vector<Look>{} : std::move(layer.looks);
        layer = {node.weak_from_this(), node.revision(), scale};
        layer.looks = std::move(looks);
        drawLayer(layer, node, effect, extent);
        // A blur spreads what it blurs by its radius, and a smooth sampling by a pixel more; beyond, its
        // picture is transparent, so only that part of it need be drawn.
        layer.ink =
            effect == Effect::filter
                ? extentOf(node).inflated(node.filter()->radius + 1 / layer.scale).intersection(layer.area)
                : layer.area;
    }
    layer.used = true;
    return &layer;
}

void Compositor::drawLayer(Layer& layer, const Node& node, Effect effect, const Rect& extent) {
    const Rect wanted = Matrix::scaling(layer.scale, layer.scale).map(extent).inflated(LAYER_MARGIN);
    const Rect pixels = Rect::between({std::floor(wanted.x), std::floor(wanted.y)},
                                      {std::ceil(wanted.right()), std::ceil(wanted.bottom())});
    layer.area = Matrix::scaling(1 / layer.scale, 1 / layer.scale).map(pixels);
    // A filter's picture is drawn in the frame, and those of many things together when they share a page.
    std::optional<LayerPages::Room> room;
    if (effect == Effect::filter)
        room = _pages.room(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    Target target = room ? Target{room->page, room->pixels, room->pixels.inflated(LayerPages::GUTTER)}
                         : ownTarget(pixels.size());
    layer.room = room ? room->hold : nullptr;
    const std::size_t passesBefore = _passes.size();
    const auto content = [&](Painter& painter) {
        switch (effect) {
            case Effect::turn: return paintFiltered(painter, node);
            case Effect::filter: return paintMasked(painter, node);
            case Effect::mask: return paintContent(painter, node);
        }
    };
    record(layer, target, content);
    // A pass may not read the page that it draws into: a glowing thing within a glowing thing gets a
    // picture of its own.
    if (room && std::ranges::any_of(_passes.back().batches, [&](const Batch& batch) {
            return batch.material.bitmap == room->page.get() || batch.material.second == room->page.get();
        })) {
        _passes.pop_back();
        target = ownTarget(pixels.size());
        layer.room = nullptr;
        record(layer, target, content);
    }
    if (effect != Effect::filter) return;
    // A layer inside this one would have drawn passes that a look found again leaves unused.
    const bool keepsLooks =
        pixels.width * pixels.height <= MAX_LOOK_PIXELS && _passes.size() == passesBefore + 1;
    Look look = keepsLooks ? lookOf(_passes.back(), layer.area, node.filter()->radius) : Look{};
    if (keepsLooks) {
        const auto seen =
            std::ranges::find_if(layer.looks, [&](const Look& old) { return old.sameAs(look); });
        if (seen != layer.looks.end()) {
            _passes.pop_back();
            layer.texture = seen->texture;
            layer.room = seen->room;
            return;
        }
    }
    settle(_passes.back(), target);
    const double step = node.filter()->radius / BLUR_STEPS;
    // The second step draws back into the content's picture, which the first has read, so that a blur holds
    // two pictures of its size and not three.
    blur(layer, {step, 0}, ownTarget(pixels.size()));
    blur(layer, {0, step}, target);
    if (!keepsLooks) return;
    look.texture = layer.texture;
    look.room = layer.room;
    if (layer.looks.size() == MAX_LOOKS) layer.looks.erase(layer.looks.begin());
    layer.looks.push_back(std::move(look));
}

Compositor::Look Compositor::lookOf(const Pass& content, const Rect& area, double radius) {
    Look look{.vertices = content.vertices, .batches = content.batches, .area = area, .radius = radius};
    for (const Batch& batch : look.batches) {
        for (Bitmap* bitmap : {batch.material.bitmap, batch.material.second}) {
            if (bitmap) look.bitmaps.emplace_back(bitmap->weak_from_this(), bitmap->revision());
        }
    }
    return look;
}

bool Compositor::Look::sameAs(const Look& other) const {
    const auto sameBitmap = [](const auto& x, const auto& y) {
        return !x.first.expired() && x.first.lock() == y.first.lock() && x.second == y.second;
    };
    return area == other.area && radius == other.radius && sameVertices(vertices, other.vertices) &&
           sameBatches(batches, other.batches) && std::ranges::equal(bitmaps, other.bitmaps, sameBitmap);
}

void Compositor::blur(Layer& layer, Point step, const Target& into) {
    Brush brush = layer.brush();
    brush.material.sampling = Sampling::blur;
    // As a share of the bitmap that the picture lies in.
    const Bitmap& from = *layer.texture.bitmap();
    brush.parameters = {step.x * layer.scale / from.width(), step.y * layer.scale / from.height()};
    record(layer, into, [&](Painter& painter) { painter.box(layer.area, {}, brush); });
    settle(_passes.back(), into);
}

Compositor::Target Compositor::ownTarget(Size pixels) {
    return {std::make_shared<Bitmap>(static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
            {{}, pixels},
            {}};
}

// The pass is drawn as if into a bitmap of the room's size, so that a look does not depend on where its room
// lies; `settle` then moves it there.
void Compositor::record(Layer& layer, const Target& target, const std::function<void(Painter&)>& draw) {
    Painter painter(_glyphs, target.pixels.size(),
                    Matrix::scaling(layer.scale, layer.scale) * Matrix::translation(-layer.area.origin()));
    const bool shared = !target.cleared.empty();
    // Nothing of it may reach the rooms of others.
    if (shared) painter.pushClip(layer.area);
    draw(painter);
    if (shared) painter.popClip();
    Pass pass = painter.finish();
    pass.target = target.bitmap;
    pass.area = target.cleared;
    layer.texture = {target.bitmap, target.pixels, layer.area.size()};
    _passes.push_back(std::move(pass));
}

void Compositor::settle(Pass& pass, const Target& target) {
    if (target.cleared.empty()) return;
    const auto by = static_cast<float>(target.pixels.x);
    const auto down = static_cast<float>(target.pixels.y);
    for (Vertex& vertex : pass.vertices) {
        vertex.x += by;
        vertex.y += down;
    }
    if (!pass.hidden.pixels.empty())
        pass.hidden.pixels = pass.hidden.pixels.translated(target.pixels.origin());
    target.bitmap->redrawn();
}

}  // namespace velko
