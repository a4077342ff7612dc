/*
 * Shrinks a picture by averaging the original pixels under each reduced one, taking its rows in
 * order from the top. `add` spreads a row over the sums of one or two result rows, `emit` rounds
 * finished sums into pixels, and `take` ends the work. With a hand-over function only one band of
 * the result is held and passed on whenever it is full.
 */
#include "host/graphics/RowReducer.h"

#include <algorithm>
#include <cmath>

#include "engine/ports/Graphics.h"

namespace velko::host {
namespace {

/// For each pixel of a side of `reduced`, the shares of the `original` pixels beneath it, which add up to 1.
template <class Share>
std::vector<Share> sharesOf(int original, int reduced) {
    // From 5 pixels to 2 the span is 2.5: the first share starts at 0 with weights 0.4, 0.4, 0.2,
    // the second at 2 with 0.2, 0.4, 0.4.
    const double span = static_cast<double>(original) / reduced;
    std::vector<Share> shares(reduced);
    for (int out = 0; out < reduced; ++out) {
        const double begin = out * span;
        // Rounding must not carry the last share past the final pixel.
        const double end = std::min<double>(original, (out + 1) * span);
        Share& share = shares[out];
        share.first = static_cast<int>(begin);
        for (int in = share.first; in < end; ++in) {
            const double covered = std::min<double>(in + 1, end) - std::max<double>(in, begin);
            share.weights.push_back(static_cast<float>(covered / span));
        }
    }
    return shares;
}

}  // namespace

RowReducer::RowReducer(int width, int height, double scale, int bandRows, HandOver handOver)
    : _height(height),
      _reducedHeight(reducedLength(height, scale)),
      _rowsPerRow(static_cast<double>(height) / _reducedHeight),
      _columns(sharesOf<Share>(width, reducedLength(width, scale))),
      _handOver(std::move(handOver)),
      _reduced(reducedLength(width, scale), _handOver ? std::min(bandRows, _reducedHeight) : _reducedHeight),
      _current(4 * _reduced.width),
      _next(4 * _reduced.width) {}

void RowReducer::add(std::span<const Rgba> row) {
    if (_rowsIn >= _height || _rowsOut >= _reducedHeight) return;
    // A row of the picture falls into at most two rows of the result, since each of those is a row or more.
    const double top = _rowsIn++;
    // With 5 rows into 2, row 2 meets the border at 2.5, so half of it goes to each sum, with
    // weight 0.5 / 2.5 = 0.2.
    const double border = (_rowsOut + 1) * _rowsPerRow;
    const double inCurrent = std::clamp(border - top, 0.0, 1.0);
    addTo(_current, row, static_cast<float>(inCurrent / _rowsPerRow));
    if (inCurrent < 1) addTo(_next, row, static_cast<float>((1 - inCurrent) / _rowsPerRow));
    // The tolerance catches a border that rounding has put just above a whole row.
    if (top + 1 >= border - 1e-9 || _rowsIn == _height) {
        emit(_current);
        std::swap(_current, _next);
        // After the swap this holds the sums just written out.
        std::ranges::fill(_next, 0.0F);
    }
}

// Rows still owed are filled from the current sums. The picture is moved out, so call this once.
Pixels RowReducer::take() {
    while (_rowsOut < _reducedHeight) emit(_current);
    if (!_handOver) return std::move(_reduced);
    Pixels size;
    size.width = _reduced.width;
    size.height = _reducedHeight;
    return size;
}

void RowReducer::addTo(Sums& sums, std::span<const Rgba> row, float weight) const {
    float* sum = sums.data();
    for (const Share& column : _columns) {
        float red = 0, green = 0, blue = 0, alpha = 0;
        const Rgba* pixel = row.data() + column.first;
        for (const float share : column.weights) {
            red += share * pixel->red;
            green += share * pixel->green;
            blue += share * pixel->blue;
            alpha += share * pixel->alpha;
            ++pixel;
        }
        *sum++ += weight * red;
        *sum++ += weight * green;
        *sum++ += weight * blue;
        *sum++ += weight * alpha;
    }
}

void RowReducer::emit(const Sums& sums) {
    if (_rowsOut >= _reducedHeight) return;
    const auto byte = [](float value) {
        // Clamped before narrowing, as a rounded 256 would wrap to 0.
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    Rgba* out = &_reduced.at(0, _rowsOut++ - _bandTop);
    for (std::size_t i = 0; i < sums.size(); i += 4)
        *out++ = {byte(sums[i]), byte(sums[i + 1]), byte(sums[i + 2]), byte(sums[i + 3])};
    if (!_handOver || (_rowsOut - _bandTop < _reduced.height && _rowsOut < _reducedHeight)) return;
    const int rows = _rowsOut - _bandTop;
    // The last band may be short: 150 rows in bands of 64 go over as 64, 64 and 22, with tops 0,
    // 64 and 128.
    if (rows < _reduced.height) {
        _reduced.cells.resize(static_cast<std::size_t>(rows) * _reduced.width);
        _reduced.height = rows;
    }
    // The next band overwrites the same pixels, so the receiver must be done with them when it
    // returns.
    _handOver(_reduced, _bandTop);
    _bandTop = _rowsOut;
}

}  // namespace velko::host
