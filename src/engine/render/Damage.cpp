#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velko {
namespace {

/// More boxes than this are drawn as fewer, larger ones: each costs the whole frame's triangles again.
constexpr std::size_t MAX_BOXES = 6;
/// Past this many changed drawings, their boxes are not worth sorting out.
constexpr std::size_t MAX_CHANGES = 96;
/// From this share of the target on, it is drawn whole.
constexpr double WHOLE_SHARE = 0.5;
/// Smoothed edges and filtered pictures may reach a pixel past the triangles' bounds.
constexpr double MARGIN = 1;

double areaOf(const Rect& box) {
    return box.width * box.height;
}

/// Of a sequence, which members belong to one of its longest rising runs (not necessarily adjacent).
std::vector<bool> inLongestRise(const std::vector<std::size_t>& sequence) {
    std::vector<std::size_t> tails;  // for each length, the index in `sequence` of the least last member
    std::vector<std::ptrdiff_t> previous(sequence.size(), -1);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto place =
            std::ranges::lower_bound(tails, sequence[i], {}, [&](std::size_t t) { return sequence[t]; });
        if (place != tails.begin()) previous[i] = static_cast<std::ptrdiff_t>(*(place - 1));
        if (place == tails.end()) {
            tails.push_back(i);
        } else {
            *place = i;
        }
    }
    std::vector<bool> kept(sequence.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
         i = previous[i])
        kept[i] = true;
    return kept;
}

/// The boxes of the drawings that are new, gone or changed, and of those that now lie in another order
/// among the rest: of two that swapped places, one is drawn again, which covers where they overlap.
std::vector<Rect> changedBoxes(std::span<const Footprint> before, std::span<const Footprint> after) {
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> unmatched;
    for (std::size_t i = before.size(); i-- > 0;) unmatched[before[i].digest].push_back(i);
    std::vector<Rect> boxes;
    std::vector<std::size_t>
        order;  // the places in `before` of the drawings found again, as they are drawn now
    std::vector<Rect> found;
    for (const Footprint& footprint : after) {
        std::vector<std::size_t>& same = unmatched[footprint.digest];
        if (same.empty()) {
            boxes.push_back(footprint.box);
            continue;
        }
        order.push_back(same.back());
        found.push_back(footprint.box);
        same.pop_back();
    }
    for (const auto& [digest, places] : unmatched) {
        for (const std::size_t place : places) boxes.push_back(before[place].box);
    }
    const std::vector<bool> inPlace = inLongestRise(order);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!inPlace[i]) boxes.push_back(found[i]);
    }
    std::erase_if(boxes, [](const Rect& box) { return box.empty(); });
    return boxes;
}

Rect wholePixels(const Rect& box, const Rect& target) {
    return Rect::between({std::floor(box.x) - MARGIN, std::floor(box.y) - MARGIN},
                         {std::ceil(box.right()) + MARGIN, std::ceil(box.bottom()) + MARGIN})
        .intersection(target);
}

/// Joins boxes that overlap, and then the pair that wastes least, until few enough are left.
std::vector<Rect> joined(std::vector<Rect> boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < boxes.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < boxes.size() && !merged; ++b) {
                if (!boxes[a].intersects(boxes[b])) continue;
                boxes[a] = boxes[a].united(boxes[b]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
                merged = true;
            }
        }
        if (!merged && boxes.size() > MAX_BOXES) {
            std::pair<std::size_t, std::size_t> best{0, 1};
            double leastWaste = INFINITY;
            for (std::size_t a = 0; a < boxes.size(); ++a) {
                for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                    const double waste =
                        areaOf(boxes[a].united(boxes[b])) - areaOf(boxes[a]) - areaOf(boxes[b]);
                    if (waste < leastWaste) std::tie(leastWaste, best) = std::tuple(waste, std::pair(a, b));
                }
            }
            boxes[best.first] = boxes[best.first].united(boxes[best.second]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.second));
            merged = true;
        }
    }
    return boxes;
}

}  // namespace

std::vector<Rect> damageBetween(std::span<const Footprint> before, std::span<const Footprint> after,
                                Size target) {
    const Rect whole{{}, target};
    std::vector<Rect> changed = changedBoxes(before, after);
    if (changed.empty()) return {};
    if (changed.size() > MAX_CHANGES) {
        Rect sum = changed.front();
        for (const Rect& box : changed) sum = sum.united(box);
        changed = {sum};
    }
    std::vector<Rect> boxes;
    for (const Rect& box : changed) {
        const Rect pixels = wholePixels(box, whole);
        if (!pixels.empty()) boxes.push_back(pixels);
    }
    boxes = joined(std::move(boxes));
    double covered = 0;
    for (const Rect& box : boxes) covered += areaOf(box);
    if (covered >= WHOLE_SHARE * areaOf(whole)) return {whole};
    return boxes;
}

}  // namespace velko
