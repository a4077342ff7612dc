#include "WaterLayer.h"

#include <algorithm>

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
/// From this depth on, each step takes the next opacity, which gives the water a thin soft edge.
constexpr int SHALLOWEST = 44;
constexpr std::array OPACITIES{0x55, 0xBB, 0xFF};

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

void WaterLayer::paintRow(int y, Pixels& pixels) {
    static const std::array shades = [] {
        std::array<Rgba, OPACITIES.size()> made;
        std::ranges::transform(OPACITIES, made.begin(), [](int opacity) {
            return premultiplied({WATER_COLOR, opacity / 255.0});
        });
        return made;
    }();
    const auto [begin, end] = std::exchange(_reaches[y], {});
    for (int x = begin; x < end; ++x) {
        const int step = static_cast<int>(std::exchange(_depths.at(x, y), 0)) - SHALLOWEST;
        if (step >= 0) pixels.at(x, y) = shades[std::min<std::size_t>(step, shades.size() - 1)];
    }
}

}  // namespace velko::zavidarid
