#include "WaterLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Waterworks.h"

namespace velko::zavidarid {
namespace {

constexpr int BLUR_RADIUS = 7;
constexpr int BLUR_PASSES = 3;
/// A blurred disc adds nothing that shows beyond this.
constexpr int REACH = 22;
constexpr int DISC_SIZE = 2 * REACH + 1;
constexpr float FULL_DEPTH = 255;

constexpr Color WATER_COLOR = 0x80DEEA;
/// Where drops pool thickly the water looks deeper.
constexpr Color DEEP_COLOR = 0x3FA7D6;
constexpr float DEEPEST_SHARE = 0.45F;
constexpr float DEEP_FROM = 120, DEEP_RANGE = 180;
/// The water's edge lies at this depth, and is smoothed across one pixel on either side.
constexpr float EDGE_DEPTH = 45;
/// Inside its edge the water catches the light, most where its surface faces up.
constexpr float RIM_WIDTH = 3;
constexpr float RIM_SHARE = 0.3F, SURFACE_SHARE = 0.6F;
/// Every so many drops, one that is well inside the water carries a bubble.
constexpr std::size_t BUBBLE_EVERY = 11;
constexpr float BUBBLE_DEPTH = 150;
constexpr double BUBBLE_RADIUS = 2.2;

/// The share of a pixel that the box blur carries a given distance along one axis.
double spread(int offset, int passes = BLUR_PASSES) {
    if (passes == 0) return offset == 0;
    double sum = 0;
    for (int step = -BLUR_RADIUS; step <= BLUR_RADIUS; ++step) sum += spread(offset + step, passes - 1);
    return sum / (2 * BLUR_RADIUS + 1);
}

/// Drops do not overlap, so adding this up for each equals blurring a picture of them all, for far less work.
Raster<float> blurredDisc() {
    std::vector<double> shares;
    for (int offset = 0; offset <= REACH + WATER_RADIUS; ++offset) shares.push_back(spread(offset));

    Raster<float> disc(DISC_SIZE, DISC_SIZE);
    for (int fromY = -WATER_RADIUS; fromY <= WATER_RADIUS; ++fromY) {
        for (int fromX = -WATER_RADIUS; fromX <= WATER_RADIUS; ++fromX) {
            if (Point{fromX, fromY}.length() > WATER_RADIUS) continue;
            for (int i = 0; i < DISC_SIZE * DISC_SIZE; ++i) {
                disc.cells[i] += FULL_DEPTH * shares[std::abs(i % DISC_SIZE - REACH - fromX)] *
                                 shares[std::abs(i / DISC_SIZE - REACH - fromY)];
            }
        }
    }
    return disc;
}

}  // namespace

WaterLayer::WaterLayer(int height)
    : PixelImage(PixelBuffer(CANVAS_WIDTH, height)),
      _disc(blurredDisc()),
      _depths(CANVAS_WIDTH, height),
      _reaches(height) {}

void WaterLayer::show(std::vector<Point> drops) {
    std::erase_if(drops, [this](Point drop) { return !Rect{{}, size()}.contains(drop); });
    for (Point& drop : drops) drop = {std::floor(drop.x), std::floor(drop.y)};
    if (drops == _shown) return;
    _shown = std::move(drops);

    for (const Point drop : _shown) addDisc(static_cast<int>(drop.x), static_cast<int>(drop.y));
    edit().clear();
    Pixels& pixels = edit().edit();
    for (int y = 0; y < _depths.height; ++y) paintRow(y, pixels);
    for (std::size_t i = BUBBLE_EVERY / 2; i < _shown.size(); i += BUBBLE_EVERY) addBubble(_shown[i], pixels);
    for (int y = 0; y < _depths.height; ++y) {
        const auto [begin, end] = std::exchange(_reaches[y], {});
        if (begin < end) std::fill(&_depths.at(begin, y), &_depths.at(begin, y) + (end - begin), 0.0F);
    }
}

void WaterLayer::addDisc(int centerX, int centerY) {
    const int begin = std::max(centerX - REACH, 0);
    const int end = std::min(centerX + REACH + 1, _depths.width);
    for (int y = std::max(centerY - REACH, 0); y < std::min(centerY + REACH + 1, _depths.height); ++y) {
        float* row = &_depths.at(begin, y);
        std::transform(row, row + (end - begin), &_disc.at(begin - centerX + REACH, y - centerY + REACH), row,
                       std::plus{});
        _reaches[y] = {std::min(_reaches[y].begin, begin), std::max(_reaches[y].end, end)};
    }
}

float WaterLayer::depth(int x, int y) const {
    return _depths.contains(x, y) ? _depths.at(x, y) : 0;
}

void WaterLayer::paintRow(int y, Pixels& pixels) {
    struct Tint {
        float red, green, blue;
        explicit Tint(Color color)
            : red((color >> 16) & 0xFF), green((color >> 8) & 0xFF), blue(color & 0xFF) {}
        Tint toward(const Tint& other, float share) const {
            Tint mixed = *this;
            mixed.red += (other.red - red) * share;
            mixed.green += (other.green - green) * share;
            mixed.blue += (other.blue - blue) * share;
            return mixed;
        }
    };
    static const Tint water(WATER_COLOR), deepWater(DEEP_COLOR), light(WHITE);
    // Most of the water is opaque and away from its edge; its shades by depth are worked out once.
    constexpr int DEEP_STEPS = 64;
    static const std::array deepShades = [] {
        std::array<Rgba, DEEP_STEPS + 1> made;
        for (int step = 0; step <= DEEP_STEPS; ++step) {
            made[step] = premultiplied({mix(WATER_COLOR, DEEP_COLOR, DEEPEST_SHARE * step / DEEP_STEPS), 1});
        }
        return made;
    }();
    // Shares and channels are never negative, so a half added rounds; this runs for every pixel of the water.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5F); };

    const auto [begin, end] = _reaches[y];
    const float* row = &_depths.at(0, y);
    const float* above = y > 0 ? row - _depths.width : nullptr;
    const float* below = y + 1 < _depths.height ? row + _depths.width : nullptr;
    for (int x = begin; x < end; ++x) {
        const float here = row[x];
        if (here < EDGE_DEPTH / 2) continue;
        // How far inside the edge this pixel lies, in pixels, from how steeply the depth rises here.
        const float left = x > 0 ? row[x - 1] : 0, right = x + 1 < _depths.width ? row[x + 1] : 0;
        const float downhillX = (right - left) / 2;
        const float downhillY = ((below ? below[x] : 0) - (above ? above[x] : 0)) / 2;
        const float slope = std::max(std::sqrt(downhillX * downhillX + downhillY * downhillY), 1.0F);
        const float inside = (here - EDGE_DEPTH) / slope;
        const float coverage = std::clamp(inside + 0.5F, 0.0F, 1.0F);
        if (coverage == 0) continue;

        const float rim = inside >= RIM_WIDTH
                              ? 0
                              : (RIM_SHARE + SURFACE_SHARE * std::max(downhillY / slope, 0.0F)) *
                                    (1 - std::max(inside, 0.0F) / RIM_WIDTH);
        const float deepening = std::clamp((here - DEEP_FROM) / DEEP_RANGE, 0.0F, 1.0F);
        if (coverage == 1 && rim == 0) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            pixels.at(x, y) = deepShades[static_cast<int>(deepening * DEEP_STEPS + 0.5F)];
            continue;
        }
        const Tint tint = water.toward(deepWater, DEEPEST_SHARE * deepening).toward(light, rim);
        pixels.at(x, y) = {byte(tint.red * coverage), byte(tint.green * coverage), byte(tint.blue * coverage),
                           byte(255 * coverage)};
    }
}

void WaterLayer::addBubble(Point drop, Pixels& pixels) const {
    const int centerX = static_cast<int>(drop.x), centerY = static_cast<int>(drop.y);
    if (depth(centerX, centerY) < BUBBLE_DEPTH) return;
    const int reach = static_cast<int>(std::ceil(BUBBLE_RADIUS + 1));
    for (int y = centerY - reach; y <= centerY + reach; ++y) {
        for (int x = centerX - reach; x <= centerX + reach; ++x) {
            if (!pixels.contains(x, y) || pixels.at(x, y).alpha < 0xFF) continue;
            // A thin light ring, with a glint at its upper left.
            const double away = std::abs(Point{x - centerX, y - centerY}.length() - BUBBLE_RADIUS);
            const bool glint = x == centerX - 1 && y == centerY - 1;
            const double light = glint ? 0.9 : std::max(0.0, 0.7 * (1 - away));
            if (light <= 0) continue;
            const Shade was = shadeOf(pixels.at(x, y));
            pixels.at(x, y) = premultiplied({mix(was.color, WHITE, light), 1});
        }
    }
}

}  // namespace velko::zavidarid
