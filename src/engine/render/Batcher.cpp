#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <ranges>

#include "engine/render/Cut.h"

namespace velko {
namespace {

/// A solid box is worth a batch of its own from this share of the target's area on.
constexpr double LARGE_SHARE = 1.0 / 8;
/// How many batches back an item looks for one to join.
constexpr int LOOK_BACK = 24;
/// Neighbours that overlap by less than this many pixels only touch.
constexpr double SLACK = 0.01;
/// Leaving out what an opaque item hides draws the batches under it in up to four bands round it, which is
/// worth it only where it saves this many pixels of them.
constexpr double LEAST_HIDDEN = 65536;
/// Smaller covers are not looked at.
constexpr double LEAST_COVER = 16384;
/// A batch of two bitmaps reads both at each of its pixels, which costs a software renderer more time than
/// the calls that it saves; it is worth that only to a pass that would take more calls than this.
constexpr std::size_t MANY_CALLS = 20;

Rect boundsOf(std::span<const Vertex> vertices) {
    const auto [left, right] = std::ranges::minmax(vertices | std::views::transform(&Vertex::x));
    const auto [top, bottom] = std::ranges::minmax(vertices | std::views::transform(&Vertex::y));
    return Rect::between({left, top}, {right, bottom});
}

// Eight bytes a step, each step a bijection of the value, so that two inputs of one length that differ in
// a single word always differ. A byte a step was the most of what composing a frame of many triangles took,
// and so then was one chain of steps, each waiting for the one before: each run of four words feeds four
// chains side by side, which go into the value at the end. They are four values, not an array, which the
// compiler would make into vectors that multiply more slowly than one chain.
class Digest {
public:
    void add(const void* data, std::size_t size) {
        constexpr std::size_t WORD = sizeof(std::uint64_t);
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 4 * WORD; bytes += 4 * WORD, size -= 4 * WORD) {
            std::array<std::uint64_t, 4> words{};
            std::memcpy(words.data(), bytes, sizeof words);
            mix(_first, words[0]);
            mix(_second, words[1]);
            mix(_third, words[2]);
            mix(_fourth, words[3]);
        }
        for (; size >= WORD; bytes += WORD, size -= WORD) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, sizeof word);
            mix(_value, word);
        }
        if (size == 0) return;
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes, size);
        mix(_value, rest ^ (static_cast<std::uint64_t>(size) << 56U));
    }
    void add(const auto& value) { add(&value, sizeof value); }
    std::uint64_t value() const {
        std::uint64_t value = _value;
        for (const std::uint64_t chain : {_first, _second, _third, _fourth}) mix(value, chain);
        return value;
    }

private:
    static void mix(std::uint64_t& value, std::uint64_t word) {
        value = (value ^ word) * 0x9E3779B97F4A7C15ULL;
        value ^= value >> 32U;
    }

    std::uint64_t _value = 0xCBF29CE484222325ULL;
    std::uint64_t _first = 0x84222325CBF29CE4ULL, _second = 0x2325CBF29CE48422ULL,
                  _third = 0x9CE484222325CBF2ULL, _fourth = 0xF29CE484222325CBULL;
};

std::uint64_t digestOf(const Material& material, bool minified, std::span<const Vertex> vertices) {
    Digest digest;
    digest.add(vertices.data(), vertices.size_bytes());
    digest.add(material.bitmap ? material.bitmap->revision() : 0);
    digest.add(material.sampling);
    digest.add(material.coloring);
    digest.add(material.region);
    digest.add(material.opaque);
    digest.add(minified);
    return digest.value();
}

/// The whole pixels within a box.
Rect wholePixelsIn(const Rect& box) {
    const Rect inner = Rect::between({std::ceil(box.x), std::ceil(box.y)},
                                     {std::floor(box.right()), std::floor(box.bottom())});
    return inner.width > 0 && inner.height > 0 ? inner : Rect{};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x + SLACK < b.right() && b.x + SLACK < a.right() && a.y + SLACK < b.bottom() &&
           b.y + SLACK < a.bottom();
}

bool isPlainColor(const Material& material) {
    return !material.bitmap && material.sampling == Sampling::none && material.coloring == Coloring::normal;
}

/// Where plain colour can be drawn from a material's bitmaps, exactly as without them: the (u, v), the (p, q)
/// that go with them and the bitmap that its vertices read. A stencil paints white wherever its bias is 1 and
/// its gain 0, and a second bitmap is read as one; a picture paints its colours, so the bitmap must hold a
/// block of white.
std::optional<Vertex> plainColorIn(const Material& material) {
    if (!material.bitmap || material.sampling != Sampling::plain) return std::nullopt;
    if (material.coloring == Coloring::stencil) return Vertex{.q = 1};
    const std::optional<Point> white = material.bitmap->whiteSpot();
    if (material.coloring == Coloring::normal && white)
        return Vertex{.u = static_cast<float>(white->x), .v = static_cast<float>(white->y)};
    if (material.second) return Vertex{.q = 1, .second = 1};
    return std::nullopt;
}

/// Whether plain colour of `joining` may be drawn with the triangles of `host`.
bool drawsWith(const Material& joining, const Material& host) {
    return isPlainColor(joining) && joining.opaque == host.opaque && plainColorIn(host);
}

/// What the triangles of a material of two bitmaps that read the second are drawn with alone.
Material secondOf(const Material& material) {
    return {.bitmap = material.second, .sampling = Sampling::plain, .coloring = Coloring::stencil};
}

/// Whether triangles of `material` are drawn with those of `host` as they are.
bool draws(const Material& host, const Material& material) {
    if (material == host) return true;
    Material first = host;
    first.second = nullptr;
    return host.second && (material == first || material == secondOf(host));
}

/// The material that draws both a stencil of one page and a picture (or another stencil) of another, in one
/// call; none where either is not such a one.
std::optional<Material> paired(const Material& host, const Material& joining) {
    const auto pairs = [](const Material& material) {
        return material.bitmap && material.sampling == Sampling::plain && !material.opaque &&
               !material.second;
    };
    if (!pairs(host) || !pairs(joining) || host.bitmap == joining.bitmap) return std::nullopt;
    const auto isStencil = [](const Material& material) {
        return material == Material{.bitmap = material.bitmap,
                                    .sampling = Sampling::plain,
                                    .coloring = Coloring::stencil};
    };
    Material both = isStencil(joining) ? host : joining;
    const Material& stencil = isStencil(joining) ? joining : host;
    if (!isStencil(stencil)) return std::nullopt;
    both.second = stencil.bitmap;
    return both;
}

}  // namespace

bool isUpright(const Matrix& matrix) {
    constexpr double NEGLIGIBLE = 1e-6;
    return std::abs(matrix.b) + std::abs(matrix.c) < NEGLIGIBLE ||
           std::abs(matrix.a) + std::abs(matrix.d) < NEGLIGIBLE;
}

Batcher::Batcher(Size target, VertexRoom* room) : _room(room), _clips{{.visible = {{}, target}}} {
    if (!_room) return;
    _vertices = std::move(_room->collected);
    _vertices.clear();
}

void Batcher::pushClip(const Rect& box, const Matrix& toPixels) {
    Clip clip{box.corners(), visibleArea().intersection(toPixels.map(box)),
              _clips.back().upright && isUpright(toPixels)};
    for (Point& corner : clip.corners) corner = toPixels.map(corner);
    if (toPixels.determinant() < 0) std::ranges::reverse(clip.corners);
    _clips.push_back(clip);
}

void Batcher::add(Material material, std::span<const Vertex> triangles, Traits traits) {
    if (triangles.empty()) return;
    const Rect whole = boundsOf(triangles);
    const Rect seen = whole.intersection(visibleArea());
    if (seen.empty()) return;

    const std::size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), triangles.begin(), triangles.end());
    for (const Clip& clip : std::span(_clips).subspan(1)) {
        for (std::size_t side = 0; side < 4; ++side)
            cut(first, whole, clip.corners[side], clip.corners[(side + 1) % 4]);
    }
    const Rect& target = _clips.front().visible;
    const bool large = seen.width * seen.height >= LARGE_SHARE * target.width * target.height;
    const bool upright = _clips.back().upright;
    material.opaque = traits.solidBox && large && upright;
    // Within clips that are not upright, it is cut along lines that its box does not follow.
    const Rect cover = !upright          ? Rect{}
                       : traits.solidBox ? wholePixelsIn(seen)
                                         : wholePixelsIn(traits.cover.intersection(seen));
    _items.push_back({{material, traits.minified, first, _vertices.size() - first}, seen, cover});
    const auto kept = std::span(_vertices).subspan(first);
    if (!kept.empty()) _footprints.push_back({digestOf(material, traits.minified, kept), seen});
}

// Keeps, of the vertices from `first` on, what lies to the right of a line.
void Batcher::cut(std::size_t first, const Rect& box, Point from, Point to) {
    const CutLine line{from, to};
    if (std::ranges::all_of(box.corners(), [&](Point corner) { return line.depth(corner) >= 0; })) return;
    std::vector<Vertex> kept;
    cutTriangles<1>(_vertices, first, std::span(&line, 1), kept);
}

void Batcher::dropCovered() {
    std::vector<Rect> covers;
    for (Item& item : _items | std::views::reverse) {
        if (std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(item.box); })) {
            item.batch.count = 0;
        } else if (item.batch.material.opaque) {
            covers.push_back(item.box.inflated(SLACK));
        }
    }
    std::erase_if(_items, [](const Item& item) { return item.batch.count == 0; });
}

// Within an item's cover, each pixel is painted over whole by it, so what the batches before its own paint
// there is never seen: of the covers that hide the most of them, the first.
void Batcher::findHidden(Pass& pass, const std::vector<Group>& groups) const {
    double most = LEAST_HIDDEN;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        for (const Item* item : groups[index].items) {
            if (item->cover.width * item->cover.height < LEAST_COVER) continue;
            double hidden = 0;
            for (const Group& under : std::span(groups).first(index)) {
                for (const Item* each : under.items) {
                    const Rect both = each->box.intersection(item->cover);
                    if (!both.empty()) hidden += both.width * both.height;
                }
            }
            if (hidden <= most) continue;
            most = hidden;
            pass.hidden = {item->cover, index};
        }
    }
}

bool Batcher::Group::overlaps(const Rect& other) const {
    return overlap(box, other) &&
           std::ranges::any_of(items, [&](const Item* item) { return overlap(item->box, other); });
}

// An item may be drawn earlier than its turn, with others of its material, if it overlaps nothing in between:
// with the nearest such batch, or with the earliest, which leaves those after it that it overlaps freer to
// go ahead. Given how small each item is sampled, plain colour mixes with pictures: it is drawn with the
// nearest that can draw it, unless it finds others of its own, and pictures keep to those sampled as they
// are. With `pairs`, so do the stencils of one page with the pictures of another.
std::vector<Batcher::Group> Batcher::group(const std::vector<bool>* sampledSmall, bool earliest,
                                           bool pairs) const {
    std::vector<Group> groups;
    for (const Item& item : _items) {
        const Material& material = item.batch.material;
        const bool plain = isPlainColor(material);
        const bool small =
            sampledSmall ? (*sampledSmall)[static_cast<std::size_t>(&item - _items.data())] : false;
        Group* home = nullptr;
        Group* mixed = nullptr;
        std::optional<Material> mixedAs;
        for (Group& earlier : groups | std::views::reverse | std::views::take(LOOK_BACK)) {
            const bool joins =
                draws(earlier.material, material) && (!sampledSmall || plain || earlier.minified == small);
            if (joins) {
                home = &earlier;
            } else if (sampledSmall && !mixed) {
                if (drawsWith(material, earlier.material)) {
                    mixedAs = earlier.material;
                } else if (drawsWith(earlier.material, material)) {
                    mixedAs = material;
                } else if (pairs && earlier.minified == small) {
                    mixedAs = paired(earlier.material, material);
                }
                if (mixedAs) mixed = &earlier;
            }
            if ((joins && !earliest) || earlier.overlaps(item.box)) break;
        }
        if (!home && mixed) {
            home = mixed;
            home->material = *mixedAs;
            // Plain colour so far, which this material can draw as well.
            if (!plain) home->minified = small;
        }
        if (!home) home = &groups.emplace_back(Group{material, small, item.box});
        if (!sampledSmall) home->minified |= item.batch.minified;
        home->box = home->box.united(item.box);
        home->items.push_back(&item);
    }
    return groups;
}

Pass Batcher::finish() {
    dropCovered();
    Pass pass{.footprints = std::move(_footprints)};
    if (_room) {
        pass.vertices = std::move(_room->batched);
        pass.vertices.clear();
    }
    if (!_items.empty() && _items.front().batch.material.opaque) {
        const Rect& box = _items.front().box;
        pass.cover = Rect::between({std::ceil(box.x), std::ceil(box.y)},
                                   {std::floor(box.right()), std::floor(box.bottom())});
    }
    pass.vertices.reserve(_vertices.size());
    std::vector<Group> groups = group(nullptr, false, false);
    // A batch is sampled small where any of it is drawn small; mixed with plain colour, each picture stays
    // sampled as it was.
    std::vector<bool> sampledSmall(_items.size());
    for (const Group& members : groups) {
        for (const Item* item : members.items)
            sampledSmall[static_cast<std::size_t>(item - _items.data())] = members.minified;
    }
    // Mixing saves calls on most screens, but on some it takes away what let others go ahead of it; and
    // joining the earliest batch saves calls where rows of things each overlap the last, as do pairs where
    // pictures cast shadows on their neighbours.
    for (const bool pairs : {false, true}) {
        if (pairs && groups.size() <= MANY_CALLS) break;
        for (const bool earliest : {false, true}) {
            if (std::vector<Group> mixed = group(&sampledSmall, earliest, pairs);
                mixed.size() < groups.size())
                groups = std::move(mixed);
        }
    }
    findHidden(pass, groups);
    for (const Group& members : groups) {
        Batch batch{
            .material = members.material, .minified = members.minified, .first = pass.vertices.size()};
        for (const Item* item : members.items) {
            const auto vertices = std::span(_vertices).subspan(item->batch.first, item->batch.count);
            pass.vertices.insert(pass.vertices.end(), vertices.begin(), vertices.end());
            const auto drawn = std::span(pass.vertices).last(vertices.size());
            if (isPlainColor(item->batch.material) && item->batch.material != members.material) {
                const Vertex spot = *plainColorIn(members.material);
                for (Vertex& vertex : drawn) {
                    vertex.u = spot.u;
                    vertex.v = spot.v;
                    vertex.p = spot.p;
                    vertex.q = spot.q;
                    vertex.second = spot.second;
                }
            } else if (members.material.second && item->batch.material == secondOf(members.material)) {
                for (Vertex& vertex : drawn) vertex.second = 1;
            }
            batch.count += vertices.size();
        }
        pass.batches.push_back(batch);
    }
    if (_room) _room->collected = std::move(_vertices);
    return pass;
}

}  // namespace velko
